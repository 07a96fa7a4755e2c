/*
 * Puts the yard together: an opening cut scene, a balloon to pop, five puzzle zones and two loose
 * finds. A visit count is kept with the yard's progress entry and updated before each opening, and
 * it decides when the dog crosses.
 */
#include "levels/levelext/rm_yard_4/yard.h"

#include <algorithm>

#include "shared/progress.h"

namespace levelext {

using namespace kit;

namespace {

constexpr const char* DOG_STEPS = "common/audio/levelext/aud_walking_dog";

// Kept with "opn_yard_4".
struct Visits {
  static constexpr int DOG_CROSSES = 2;
  static constexpr int LAST_COUNTED = 3;
  int anim_loc = 0;  // the number of earlier visits

  // The same range that CountVisit stores, 0 to 3.
  bool Valid() const { return anim_loc >= 0 && anim_loc <= LAST_COUNTED; }
  void Fields(auto& field) { field("anim_loc", anim_loc); }
};

}  // namespace

Yard::Yard(Level& level)
    : Room(level, {.name = "rm_yard_4",
                   .ambience = "common/audio/level1/aud_yard_env",
                   .effects = {"obj_yard_4_anim", "spr_rocket_4_light_add", "anm_window_4_back"}}) {}

void Yard::Build() {
  // The steps are stopped on closing, since the dog may still be crossing when the player leaves.
  Add(Hooks{.pre_open = {Call([this] { CountVisit(); })}, .close = {StopSound(DOG_STEPS)}});

  // The room is blacked out and the widgets hidden before the video; in_room restores the tint and
  // after brings the widgets back, so each must keep its counterpart.
  Add(Beat{
      .flag = "vid_yard_4_dumbfounded",
      .timer = "tmr_yard_4_dumbfounded",
      .prepare = {HideWidgets(), Tint("rm_yard_4", {0, 0, 0})},
      .action = {CutScene({.video = "vid_yard_4_dumbfounded", .sound = "common/audio/levelext/aud_yard_4_petrified"})},
      .in_room = {Delete("vid_yard_4_dumbfounded"), Tint("rm_yard_4", {1, 1, 1})},
      .after = {Caption("bbt_vid_yard_4_dumbfounded"), Music("common/audio/aud_tention1_mus"), ShowWidgets(),
                KeyTaskAdd("enter_observatory")}});

  // The balloon has no flag, so it is whole again after a load.
  Add(Refusal{
      {"obj_yard_4_clk_ball"},
      {Sound("common/audio/levelext/aud_clk_ballon"), Caption("bbt_window_4_clk_ball"), Show("anm_yard_4_ball_clk"),
       Hide("anm_yard_4_ball"), Play("anm_yard_4_ball_clk"), InputOff("obj_yard_4_clk_ball")}});

  AddSellingSpot();
  AddFrozenBag();
  AddFlowerbed();
  AddWindow();
  AddRocket();
  Add(MorphingObject{"get_collect_morph_item_4_2"});
  Add(Collectible{"get_collect_item_4_1"});
}

// A dog crosses the yard on the third visit, and never again.
void Yard::CountVisit() {
  // The entry must exist by now, as it is dereferenced at once. The stored counts run 0, 1, 2, 3,
  // 3, so the dog comes on the third visit. LAST_COUNTED must stay above DOG_CROSSES: a cap of 2
  // would bring the dog back every time.
  ProgressEntry& entry = *progress().FindToChange("opn_yard_4");
  const auto before = entry.Load<Visits>();
  const int earlier = before ? std::min(before->anim_loc + 1, Visits::LAST_COUNTED) : 0;
  entry.Store(Visits{earlier});
  if (earlier == Visits::DOG_CROSSES) Run({Show("anm_yard_4_back_dog"), Sound(DOG_STEPS), Play("anm_yard_4_back_dog")});
}

}  // namespace levelext
