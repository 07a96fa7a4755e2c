/*
 * Sets up the hill room: an opening attack scene first, then the zones for the three-wheeler, the
 * fire, the bus and the fence, which trade items with one another.
 */
#include "levels/levelext/rm_hill_4/hill.h"

namespace levelext {

using namespace kit;

Hill::Hill(Level& level)
    : Room(level, {.name = "rm_hill_4",
                   .ambience = "common/audio/level1/aud_hill_env",
                   .effects = {"obj_hill_4_anim", "anm_hill_4_fence_4_crow"}}) {}

void Hill::Build() {
  // The gates take input only once this scene is over. Its HideWidgets is paired with ShowWidgets
  // in the after list.
  Add(Beat{.flag = "vid_hill_4_mentalattack",
           .object = "obj_hill_4_clk",
           .action = {HideWidgets(), CutScene({.video = "anm_hill_4_mentalattack",
                                               .sound = "common/audio/levelext/aud_hill_4_mentalattack_4"})},
           .in_room = {Delete("anm_hill_4_mentalattack", "obj_hill_4_clk"), InputOn("obj_hill_4_gates")},
           .after = {Music("common/audio/aud_adventure1_mus"), ShowWidgets(false), KeyTaskAdd("get_observatoryce")}});
  AddThreeWheeler();
  AddFire();
  AddBus();
  AddFence();
  Add(MorphingObject{"get_collect_morph_item_4_1"});
}

}  // namespace levelext
