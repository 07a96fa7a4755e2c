/*
 * Plays the puzzles, close-ups and searches of a small chapter by clicks, drags and relaunches,
 * and checks what is kept and which events are raised. The events gather in calls_, which is
 * compared as a whole, so one that is extra, missing or out of order fails the test. Loading a
 * game raises events too, so the searches that relaunch clear the list around it. A search ends
 * with its last find, after which a prize box comes up; pressing the button of that box leads back
 * to the room.
 */
#include <functional>

#include "fixtures/lodge_chapter.h"
#include "platform/pointer_input.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class SearchTest : public LodgeTest {
 protected:
  // The box comes up some time after the last find, so this first waits for it to stand, for at
  // most 5, and only then presses its button.
  void CloseWinDialog() {
    WaitUntil(
        "the prize", [this] { return level().ui().IsDialogHoShown(); }, 5);
    ClickAndSettle("obj_int_dialog_ho_button");
  }
};

TEST_F(LodgeTest, APuzzleSwapsTheButtonsAndKeepsItsSkipRechargeBetweenVisits) {
  Jump("lodge");
  ClickAndSettle("gmg_lodge_dial");
  EXPECT_FALSE(CanReach("obj_int_button_hint_button"));
  ClickAndSettle("obj_int_button_reset_impl");
  Wait(10);
  ClickAndSettle("grm_dial_lodge");
  EXPECT_TRUE(CanReach("obj_int_button_hint_button"));
  const double left = level().progress().Entry("win_dial").skiptimer.value();
  EXPECT_THAT(left, testing::AllOf(testing::Gt(0), testing::Lt(0.9)));

  // Time spent outside the puzzle must not count: after 100 in the room, the recharge is where it
  // was on leaving, to within 0.1. The 60 spent inside, further down, do complete it.
  Wait(100);
  ClickAndSettle("gmg_lodge_dial");
  EXPECT_NEAR(level().ui().ButtonSkipGetTime(), left, 0.1);
  ClickAndSettle("obj_int_button_skip_button");
  EXPECT_TRUE(Shows("str_skip_not_ready"));
  Click(platform::FIELD_CENTRE);
  Wait(60);
  ClickAndSettle("obj_int_button_skip_button");
  // The list holds a single skip, so the earlier press, made before the recharge was over, only
  // showed its message.
  EXPECT_THAT(calls_, ElementsAre("Reset win_dial", "Skip win_dial 1"));
  EXPECT_TRUE(CanReach("obj_int_button_hint_button"));
  EXPECT_FALSE(CanReach("obj_int_button_skip_button"));
}

TEST_F(LodgeTest, ClosingInAPuzzleKeepsItsSkipRecharge) {
  Jump("lodge");
  Goto("mg_dial");
  Wait(15);
  const double left = level().ui().ButtonSkipGetTime();
  // As the value is over 0.2, a recharge that came back as 0 could not pass the comparison below,
  // which allows 0.1.
  ASSERT_THAT(left, testing::AllOf(testing::Gt(0.2), testing::Lt(0.8)));
  Relaunch();
  EXPECT_NEAR(level().ui().ButtonSkipGetTime(), left, 0.1);
}

TEST_F(LodgeTest, TheInfoButtonShowsTheRulesOfThePuzzlesStage) {
  Jump("lodge");
  Goto("mg_dial");
  ClickAndSettle("obj_int_button_info_impl");
  EXPECT_TRUE(Shows("ifo_dial_first"));
}

TEST_F(LodgeTest, ClosingACloseUpGrantsItsRewardOnceItIsEarned) {
  Jump("lodge", "use_pin");
  ClickAndSettle("inv_casket");
  ClickAndSettle("spr_int_deploy_inv_close");
  EXPECT_THAT(calls_, IsEmpty());

  ClickAndSettle("gzz_lodge_bureau");
  ClickAndSettle("inv_casket");
  // Opening the casket also closes the zone that the bureau had opened.
  EXPECT_FALSE(level().navigation().IsInSubRoom());
  Drag("inv_pin", "obj_casket_use_pin");
  ClickAndSettle("inv_casket");  // closes it
  ClickAndSettle("inv_casket");
  ClickAndSettle("spr_int_deploy_inv_close");
  // The casket is closed twice after the pin is used, but the reward is granted once.
  EXPECT_THAT(calls_, ElementsAre("get_ring"));
  EXPECT_FALSE(Looping("aud_rattle"));
}

TEST_F(SearchTest, ASearchKeepsItsFindsOverARelaunchAndEndsInItsExitRoom) {
  Jump("lodge");
  ClickAndSettle("gho_lodge_chest");
  ClickAndSettle("spr_chest_sock_1");
  Relaunch();
  EXPECT_FALSE(obj("spr_chest_sock_1").Exists());
  calls_.clear();  // a load raises the events of started flags too
  Click("spr_chest_sock_2");
  CloseWinDialog();
  EXPECT_THAT(calls_, ElementsAre("HoComplete", "win_chest"));
  EXPECT_EQ(level().room().shown(), "rm_lodge");
}

// Closed as the search ends, the game comes back either before the last find, which is then due again, or with the
// win, in the room that the box leads to; the box counts from the moment it starts to open.
TEST_F(SearchTest, ClosingAsASearchEndsKeepsEitherTheStateBeforeTheLastFindOrTheWin) {
  struct Case {
    const char* moment;
    std::function<bool()> reached;
    bool won;
  };
  bool announced = false;
  const std::vector<Case> cases = {
      {"the last find flies to the panel", [] { return true; }, false},
      {"the box is due", [&] { return announced; }, false},
      {"the box starts to open", [this] { return level().ui().IsDialogHoWaiting(); }, true},
      {"the box stands", [this] { return level().ui().IsDialogHoShown(); }, true},
  };
  for (const Case& moment : cases) {
    SCOPED_TRACE(moment.moment);
    Close();
    Jump("lodge");
    ClickAndSettle("gho_lodge_chest");
    ClickAndSettle("spr_chest_sock_1");
    {
      announced = false;
      // The subscription lives only in this block, so it is gone before the game is relaunched.
      const auto watch = platform().bus().Subscribe<Event_DialogHo_Show>([&](const auto&) { announced = true; });
      Click("spr_chest_sock_2");
      WaitUntil(moment.moment, moment.reached, 5);
    }
    // Makes sure that the moment caught lies on the intended side of the win; otherwise the checks
    // after the relaunch would test another case.
    ASSERT_EQ(level().ui().IsDialogHoWaiting(), moment.won);
    calls_.clear();
    Relaunch();

    EXPECT_EQ(Done("win_chest"), moment.won);
    if (moment.won) {
      EXPECT_EQ(level().room().shown(), "rm_lodge");
      // The load raises the event of the win again, but the search itself does not complete a
      // second time.
      EXPECT_THAT(calls_, ElementsAre("win_chest"));
      continue;
    }
    EXPECT_EQ(level().room().shown(), "ho_chest");
    EXPECT_FALSE(obj("spr_chest_sock_1").Exists());
    calls_.clear();
    Click("spr_chest_sock_2");
    CloseWinDialog();
    EXPECT_THAT(calls_, ElementsAre("HoComplete", "win_chest"));
    EXPECT_EQ(level().room().shown(), "rm_lodge");
  }
}

TEST_F(SearchTest, APanelItemCountsOnlyOnItsTarget) {
  Jump("lodge");
  Goto("ho_shelf");
  // This drop misses the target, so it must leave no find and, as the list at the end shows, raise
  // no event.
  Drag("itm_shelf_book", Vec2{0, -150});
  Settle();
  EXPECT_THAT(level().progress().Entry("win_shelf").found, IsEmpty());
  Drag("itm_shelf_book", "obj_shelf_book_use");
  CloseWinDialog();
  EXPECT_THAT(calls_, ElementsAre("ItemFound itm_shelf_book", "HoComplete", "win_shelf"));
}

TEST_F(SearchTest, ASmallSearchResumesAndClosesItsZoneWhenWon) {
  Jump("lodge");
  ClickAndSettle("gzz_lodge_sofa");
  ClickAndSettle("spr_sofa_mini_ho_coin_1");
  ClickAndSettle("obj_int_frame_subroom_button_zz_sofa");
  ClickAndSettle("gzz_lodge_sofa");
  // The first coin is not clicked again after the zone was closed and reopened, so the win after
  // the third shows that it was kept.
  ClickAndSettle("spr_sofa_mini_ho_coin_2");
  EXPECT_FALSE(Done("win_mini_ho_sofa"));
  Click("spr_sofa_mini_ho_coin_3");
  CloseWinDialog();
  EXPECT_THAT(calls_, ElementsAre("MiniHoComplete", "win_mini_ho_sofa"));
  EXPECT_FALSE(level().navigation().IsInSubRoom());
}

TEST_F(SearchTest, ASmallSearchCompletesThoughTheBackKeyClosesItsZoneAfterTheLastFind) {
  options().info.device = platform::Device::Android;
  // The pauses place the back key at different points after the last find. At each of them the
  // search must still complete exactly once, and the room must be usable afterwards.
  for (const double pause : {0.05, 0.5, 0.9, 1.4}) {
    SCOPED_TRACE(pause);
    Jump("lodge");
    calls_.clear();
    ClickAndSettle("gzz_lodge_sofa");
    for (const int coin : {1, 2, 3}) Click(Join("spr_sofa_mini_ho_coin_", coin));
    Wait(pause);
    Key("back");
    CloseWinDialog();
    EXPECT_THAT(calls_, ElementsAre("MiniHoComplete", "win_mini_ho_sofa"));
    EXPECT_EQ(level().room().shown(), "rm_lodge");
    EXPECT_TRUE(CanReach("gzz_lodge_bureau"));
  }
}

}  // namespace
