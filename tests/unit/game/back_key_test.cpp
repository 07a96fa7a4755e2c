/*
 * Presses the Android back key at awkward moments and checks that it closes what is on top, opens
 * the options or does nothing, and that no half-done action gets saved. The helpers bring the
 * chapter to such a moment, and Relaunch() then shows what was saved. Whether a test uses Key() or
 * Back() matters: Back() also settles, while Key() leaves a running action where it is.
 */
#include "fixtures/fixture_levels.h"
#include "platform/module_loader.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "support/game_test.h"

namespace {

using testing::Contains, testing::ElementsAre;

class BackKeyTest : public GameTest {
 protected:
  BackKeyTest() : GameTest(FixtureLevels()) { options().info.device = platform::Device::Android; }

  // Settles once, after the last click; objects that appear only after a transition need a second
  // call.
  void Do(std::initializer_list<std::string_view> objects) {
    for (const std::string_view object : objects) Click(object);
    Settle();
  }

  void Back() {
    Key("back");
    Settle();
  }

  void OpenChest() {
    Jump("fixture", "use_latchkey");
    Goto("rm_attic");
    Do({"gzz_attic_chest"});
  }

  // An action that holds no lock: it is half done, and a cut-scene covers the menu button.
  void StartCutScene() {
    Jump("fixture", "use_latchkey");
    level().progress().SetEventStart("use_latchkey");
    level().ui().DialogVideoShow("", true);
    Settle();
  }

  // The tests read a paused level as the sign that the options are open.
  bool InOptions() { return platform().loader().IsLevelPaused(); }
};

TEST_F(BackKeyTest, DoesNothingWhileAnActionHoldsTheLock) {
  OpenChest();
  Drag("inv_latchkey", "obj_chest_use_latchkey");
  int presses = 0;
  // Presses the key every 0.1 s until the action is done; the close-up, the lock and the running
  // level must survive each press.
  for (; !level().progress().IsEventDone("use_latchkey"); ++presses) {
    Key("back");
    ASSERT_TRUE(level().ui().IsInputLocked());
    ASSERT_EQ(level().navigation().GetCurrentSubRoom(), "zz_chest");
    ASSERT_FALSE(InOptions());
    Wait(0.1);
  }
  // Guards against an empty proof: at least three presses must have fallen within the action.
  EXPECT_GT(presses, 2);

  Settle();
  Back();
  EXPECT_TRUE(InOptions());
}

TEST_F(BackKeyTest, CannotGetHalfAnActionSaved) {
  OpenChest();
  Drag("inv_latchkey", "obj_chest_use_latchkey");
  Key("back");
  Wait(0.55);  // a zone would have closed by now
  Key("back");
  // The relaunch proves something only if it interrupts the action, so the flag must still be open
  // here.
  ASSERT_FALSE(level().progress().IsEventDone("use_latchkey"));
  Relaunch();
  EXPECT_THAT(level().ui().InventoryItems(), Contains("inv_latchkey"));
}

TEST_F(BackKeyTest, WaitsForARoomSwitchAndAZonesOpening) {
  Jump("fixture");
  Click("grm_porch_attic");
  // Pressed straight after the click, with the room switch still under way. The settling inside
  // Back() then completes it, so the chest can be clicked next.
  Back();
  EXPECT_FALSE(InOptions());

  Click("gzz_attic_chest");
  Back();
  EXPECT_THAT(level().navigation().list_zz(), ElementsAre("zz_chest"));
}

TEST_F(BackKeyTest, ClosesTheOptionsThoughALockIsRaisedBehindThem) {
  Jump("fixture");
  Back();
  level().navigation().GotoSubRoom("zz_bench");
  Back();
  // A reachable drawer shows both that the options have closed and that the close-up behind them
  // did open.
  EXPECT_TRUE(CanReach("gzz_bench_drawer"));
}

TEST_F(BackKeyTest, TheOptionsOverACutSceneNeverSaveItsHalf) {
  // The ways to leave the options, each of which might write the profile while use_latchkey is
  // started but not done.
  const std::pair<const char*, Callback> ways_out[] = {
      {"closing in the options", [this] { Relaunch(); }},
      {"closing after them",
       [this] {
         Back();
         Relaunch();
       }},
      {"the main menu",
       [this] {
         Do({"dialog_options_button_left"});
         // A separate Do(), since these buttons can be clicked only once the main menu has
         // settled.
         Do({"btn_menu_play", "dialog_playchoice_std_button_play"});
       }},
  };
  for (const auto& [way, leave] : ways_out) {
    SCOPED_TRACE(way);
    StartCutScene();
    Back();
    EXPECT_FALSE(CanReach("dialog_options_button_credits"));
    Do({"dialog_options_button_gamemode", "dialog_gamemode_hardcore_check", "dialog_gamemode_button_left"});
    leave();
    // The key back in the inventory means the half-done action was dropped, while the difficulty
    // chosen in the same options was kept.
    EXPECT_THAT(level().ui().InventoryItems(), Contains("inv_latchkey"));
    EXPECT_EQ(state().gamemode, GameMode::Hardcore);
  }
}

TEST_F(BackKeyTest, ClosesACloseUpTheMapTheGuideAndTheTravelOffer) {
  Jump("fixture", "use_latchkey");
  // One jump serves all four, so each must be closed completely before the next can be opened.
  for (const char* opener :
       {"obj_int_button_map", "obj_int_button_guide", "obj_int_button_hint_impl", "inv_teacaddy"}) {
    SCOPED_TRACE(opener);
    Do({opener});
    Back();
    // The press is used up by closing; it must not open the options as well.
    EXPECT_FALSE(InOptions());
    EXPECT_TRUE(CanReach("grm_porch_attic"));
  }
}

}  // namespace
