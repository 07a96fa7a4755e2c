/*
 * Plays two shared mechanics, the loupe and the mask, in the lodge fixture. Each test fills in the
 * callbacks and lists that a level would supply, then works through the pointer and checks the
 * flags, objects and hints that follow. For the loupe, finding the last point runs
 * on_points_found, which starts the puzzle; for the mask, the cloth's press handler leads to
 * anim_plus.
 */
#include "fixtures/lodge_chapter.h"
#include "levels/common/hints.h"
#include "levels/common/loupe.h"
#include "levels/common/mask.h"
#include "platform/pointer_input.h"
#include "shared/hint_markers.h"
#include "shared/progress.h"

namespace {

using testing::ElementsAre;

TEST_F(LodgeTest, TheLensRevealsThePointsItRestsOnAndThenStartsThePuzzle) {
  Jump("lodge");
  Goto("rm_porch");
  common_impl::Loupe& loupe = logic().loupe();
  bool overlay = false;
  loupe.show_overlay = [&] { overlay = true; };
  loupe.hide_overlay = [&] { overlay = false; };
  // The event is marked done before the puzzle starts.
  loupe.list["porch"] = {.cur_event = "use_device", .on_points_found = [&] {
                           level().progress().SetEventDone("use_device");
                           loupe.LoupeMgStart();
                         }};
  obj("obj_int_button_apparat_drag")
      .On(Trigger::DragStart, [&] { loupe.LoupeStartDrag(); })
      .On(Trigger::DragStep, [&] { loupe.LoupeDrag(); })
      .On(Trigger::Drop, [&] { loupe.LoupeDragDrop(); });

  Press("obj_int_button_apparat_drag");
  MoveTo({300, 480});  // passes over the second point
  Wait(1.5);
  EXPECT_TRUE(Done("clk_porch_point_1"));
  // Passing over a point is not enough: the lens has to rest on it.
  EXPECT_FALSE(Done("clk_porch_point_2"));
  Release();
  EXPECT_FALSE(overlay);

  Press("obj_int_button_apparat_drag");
  MoveTo({600, 480});
  Wait(1.5);
  // Finding the last point ends the drag by itself, while the button is still held down.
  EXPECT_FALSE(platform().pointer().dragged().Exists());
  Release();
  Settle();
  EXPECT_TRUE(overlay);
  EXPECT_TRUE(CanReach("obj_int_button_reset_impl"));
}

TEST_F(LodgeTest, AtTheColdestStepTheHintLeadsToAClothWhichCountsAsAMorphingObject) {
  Jump("lodge");
  Goto("rm_porch");
  common_impl::Mask& mask = logic().mask();
  mask.list_mask_rooms = {"rm_lodge", "rm_porch"};
  // Sets the index outright in place of an animation, so that the mask is no longer at its coldest
  // after the cloth is taken.
  mask.anim_plus = [&] { mask.record().index = 5; };
  logic().hints().Add("get_mask_2",
                      {.type = common_impl::HintType::Get, .room = "rm_porch", .get_obj = "spr_porch_cloth_warm"});
  const Obj cloth = obj("spr_porch_cloth_warm").OnPress([&] { mask.WarmClotchGet("rm_porch"); });

  mask.record() = {.gamemode_mask = true, .index = 4};
  mask.MaskWarmClothActivateAll();
  EXPECT_FALSE(CanReach(cloth.name()));

  mask.record().index = 1;
  // Run again after the index changes, since this call brings the cloths into line with the
  // record: none to take at 4, one at 1.
  mask.MaskWarmClothActivateAll();
  Click("obj_int_button_hint_button");
  EXPECT_THAT(level().hint_markers().marked(), ElementsAre(cloth.name()));
  // Waiting for full and then for zero opacity proves a blink rather than a single fade.
  for (const double alp : {1, 0})
    WaitUntil(
        "the cloth to blink", [&] { return cloth.alp() == alp; }, 8);
  Click(cloth.name());
  Wait(1.4);
  EXPECT_FALSE(cloth.Exists());
  EXPECT_FALSE(mask.IsColdest());
  EXPECT_THAT(state().morph.objects_name, ElementsAre(cloth.name()));
}

}  // namespace
