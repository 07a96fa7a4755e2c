/*
 * Builds the kitchen from its zones and adds a stool that slides between two spots. The opening
 * music plays only while opn_kitchen is not set.
 */
#include "levels/level2/rm_kitchen/kitchen.h"

namespace level2 {

using namespace kit;

namespace {

constexpr Vec2 STOOL_LEFT{609, 572};
constexpr Vec2 STOOL_RIGHT{689, 579};
constexpr double PUSH_TIME = 0.6;

}  // namespace

Kitchen::Kitchen(Level& level)
    : Room(level, {.name = "rm_kitchen",
                   .ambience = "common/audio/level2/aud_kitchen_env",
                   .effects = {"obj_kitchen_anim", "spr_kitchencupboard_light_add"}}) {}

void Kitchen::Build() {
  Add(Hooks{.open = {When(Not("opn_kitchen"), {Music("common/audio/aud_adventure2_mus")})}});
  AddStool();
  AddRefrigerator();
  AddCupboard();
  AddSink();
  Add(Collectible{"get_collect_item_2_3"});
  Add(MorphingObject{"get_collect_morph_item_2_6"});
}

void Kitchen::AddStool() {
  // The stool's own position is the state, with no flag beside it. At x 609 the test holds and a
  // press moves it to 689; there the test fails and the next press brings it back.
  const Condition stands_left = [this] { return obj("spr_kitchen_stool").pos().x <= STOOL_LEFT.x; };
  Add(Refusal{{"spr_kitchen_stool"},
              {Caption("bbt_kitchen_stool"), Sound("common/audio/level2/aud_xx_stool"),
               When(stands_left, {Move("spr_kitchen_stool", STOOL_LEFT, STOOL_RIGHT, PUSH_TIME)},
                    {Move("spr_kitchen_stool", STOOL_RIGHT, STOOL_LEFT, PUSH_TIME)})}});
}

}  // namespace level2
