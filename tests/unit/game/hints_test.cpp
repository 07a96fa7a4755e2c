/*
 * Follows the hint button from the press to the mark: which object is marked, whether the press
 * uses up the charge, and what happens with nested zones, close-ups, other rooms, searches and
 * difficulties without hints. The game tests compare the names that the level reports as marked
 * with the time left on the button. The last test needs no game and puts the slider's choice of
 * arrow to plain strings.
 */
#include "levels/common/hints.h"

#include "fixtures/lodge_chapter.h"
#include "platform/audio_mixer.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class HintsTest : public LodgeTest {
 protected:
  // Presses the hint button, and gives what it marks.
  std::vector<std::string> Hint() {
    // The marks are read with no Settle in between, because they go away by themselves within
    // seconds.
    Click("obj_int_button_hint_button");
    return level().hint_markers().marked();
  }
  // The button's time is what remains of the recharge, so 0 means ready.
  bool Charged() { return level().ui().ButtonHintGetTime() == 0; }
  void AwaitCharge() {
    WaitUntil("the hint to recharge", [this] { return Charged(); });
    Settle();
  }
};

TEST_F(HintsTest, ShowsTheWayIntoNestedZonesForFreeAndChargesForTheAction) {
  Jump("lodge");
  ClickAndSettle("gzz_lodge_sofa");
  ClickAndSettle("obj_int_frame_subroom_button_zz_sofa");
  // Each hint marks just the next gate, free of charge, and the player has to open it before the
  // following hint leads further in.
  for (const char* gate : {"gzz_lodge_bureau", "gzz_bureau_pigeonhole"}) {
    EXPECT_THAT(Hint(), ElementsAre(gate));
    EXPECT_TRUE(Charged());
    ClickAndSettle(gate);
  }
  EXPECT_THAT(Hint(), ElementsAre("spr_pigeonhole_pin"));
  EXPECT_LT(Distance(obj("obj_hint_spr_pigeonhole_pin").ScreenPos(), obj("spr_pigeonhole_pin").ScreenPos()), 0.01);
  EXPECT_FALSE(Charged());
  Wait(2.8);
  EXPECT_THAT(level().hint_markers().marked(), IsEmpty());

  // Pressed again during the recharge, the button marks nothing and a message appears instead.
  EXPECT_THAT(Hint(), IsEmpty());
  Settle();
  EXPECT_TRUE(Shows("hnt_not_ready"));
}

TEST_F(HintsTest, PointsAtTheCloseButtonOfAZoneThatIsInTheWay) {
  Jump("lodge", "win_dial");
  ClickAndSettle("gzz_lodge_bureau");
  EXPECT_THAT(Hint(), ElementsAre("obj_int_frame_subroom_button_zz_bureau"));
  ClickAndSettle("obj_int_frame_subroom_button_zz_bureau");
  EXPECT_THAT(Hint(), ElementsAre("gmg_lodge_dial"));
  // The first marker still stands at this second press, and the target must not be listed twice.
  EXPECT_THAT(Hint(), ElementsAre("gmg_lodge_dial")) << "a target bears one marker at a time";
}

TEST_F(HintsTest, LeadsIntoACloseUpAndOutOfItToAnotherRoom) {
  Jump("lodge", "use_pin");
  EXPECT_THAT(Hint(), ElementsAre("inv_casket"));
  EXPECT_TRUE(Played("aud_teleport"));
  // Forgets the teleport sound of the first hint, which would otherwise fail the next check of it.
  platform().mixer().ForgetPlayed();
  ClickAndSettle("inv_casket");
  // Using an item takes two marks, the item and then its place; ElementsAre checks their order
  // too.
  EXPECT_THAT(Hint(), ElementsAre("inv_pin", "obj_casket_use_pin"));
  EXPECT_FALSE(Played("aud_teleport"));
  Drag("inv_pin", "obj_casket_use_pin");
  AwaitCharge();

  // The rattle proves that the close-up is still open, so its silence below means that the hint
  // closed it.
  ASSERT_TRUE(Looping("aud_rattle"));
  // The next step lies in another room, so nothing here is marked: the hint closes the close-up
  // and offers the teleport.
  EXPECT_THAT(Hint(), IsEmpty());
  Settle();
  EXPECT_EQ(level().ui().GetCurrentInv(), "");
  EXPECT_FALSE(Looping("aud_rattle"));
  EXPECT_FALSE(Done("get_ring")) << "only the player's own closing grants the reward";

  ClickAndSettle("obj_int_dialog_hint_teleport");
  EXPECT_EQ(level().room().shown(), "rm_porch");
  EXPECT_THAT(Hint(), ElementsAre("spr_porch_bell"));
}

TEST_F(HintsTest, ARecordWithoutARoomKeepsTheRoomOfTheOneItReplaces) {
  Jump("lodge", "win_chest");
  EXPECT_THAT(Hint(), ElementsAre("gho_lodge_chest"));
}

TEST_F(HintsTest, NeverOffersARoomThatTheLevelLacks) {
  Jump("lodge");
  // Gives the chapter's first task a room that does not exist. What the hint marks is ignored, as
  // only the missing offer to teleport counts.
  logic().hints().Add("get_pin", {.room = "rm_elsewhere"});
  Hint();
  Settle();
  EXPECT_FALSE(CanReach("obj_int_dialog_hint_teleport"));
}

TEST_F(HintsTest, ASearchChargesForItsHintAndASmallSearchDoesNot) {
  Jump("lodge");
  ClickAndSettle("gzz_lodge_sofa");
  // The small search marks nothing and costs nothing, yet its use is still noted in hint_clk, as
  // for the large one below.
  EXPECT_THAT(Hint(), IsEmpty());
  EXPECT_TRUE(Charged());
  EXPECT_TRUE(level().progress().Entry("win_mini_ho_sofa").hint_clk);

  Goto("ho_chest");
  Hint();
  EXPECT_FALSE(Charged());
  EXPECT_TRUE(level().progress().Entry("win_chest").hint_clk);
}

TEST_F(HintsTest, ADifficultyWithoutHintsSaysSo) {
  for (const auto& [mode, text] :
       {std::pair{GameMode::Hardcore, "hnt_hardcore"}, {GameMode::Custom, "hnt_custommode"}}) {
    options().mode = mode;
    Jump("lodge");
    ClickAndSettle("spr_int_button_hint_button_back");
    EXPECT_TRUE(Shows(text)) << text;
    EXPECT_THAT(level().hint_markers().marked(), IsEmpty());
  }
}

TEST(SliderHints, PointAtTheArrowTowardsWhatIsOutOfView) {
  std::string position;
  // The slider asks for the position through a lambda that holds the string by reference, so
  // assigning to position moves the view.
  const common_impl::SliderHints slider{[&] { return position; },
                                        {{"gzz_far", {"mid", "right"}}, {"gzz_mid", {"mid"}}}};
  // A gate missing from the table, or in view from the current position, is marked itself. From
  // the left, gzz_far is in view only further right, which gives the right arrow; from above,
  // gzz_mid gives the down arrow.
  const struct {
    const char *position, *gate, *marked;
  } cases[] = {{"left", "gzz_anywhere", "gzz_anywhere"},
               {"mid", "gzz_far", "gzz_far"},
               {"left", "gzz_far", "spr_focus_arrow_right"},
               {"up", "gzz_mid", "spr_focus_arrow_down"}};
  for (const auto& row : cases) {
    position = row.position;
    EXPECT_EQ(slider.CheckPositionZzHint(row.gate), row.marked);
  }
  position = "right";
  EXPECT_EQ(slider.CheckPositionSliderHint({.zz = "zz_slider_left"}), "spr_focus_arrow_left");
  // The view is already at the right, so there is no arrow to point at.
  EXPECT_EQ(slider.CheckPositionSliderHint({.zz = "zz_slider_right"}), "");
}

}  // namespace
