/*
 * Checks how rooms and zones open, close, save and come back, in a small fixture level whose hooks
 * write to the log. Each test starts that level, moves by clicks or by direct navigation requests,
 * and compares the hook lines gathered since the last look with the expected order. Other tests
 * step tick by tick to watch the black screen, or relaunch the game to see what the save kept.
 * Fixed waits are chosen to fall inside an animation.
 */
#include "shared/navigation.h"

#include <utility>

#include "fixtures/fixture_levels.h"
#include "platform/debug_log.h"
#include "platform/profile_store.h"
#include "shared/core.h"
#include "shared/event_queue.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/zone_stack.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

// A point outside the frames of the fixture's zones and of its item close-up, so a press here
// closes whichever is on top. Fixture art that reached it would break these tests.
constexpr Vec2 BESIDE_THE_ZONES{60, 120};

class NavigationTest : public GameTest {
 protected:
  NavigationTest() : GameTest(FixtureLevels()) {}

  // The flag names the step the story stands at: with "get_teacaddy" the latchkey is already held
  // and the caddy still waits in the porch. The sink is set after the jump, so the hooks of the
  // level's own start are not gathered. It keeps what follows the prefix: "hook rm_porch Close"
  // becomes "rm_porch Close".
  void Start(std::string_view flag = {}) {
    Jump("fixture", flag);
    platform().log().SetSink([this](std::string_view line) {
      if (line.starts_with("hook ")) hooks_.emplace_back(line.substr(5));
    });
  }
  // Empties the list as it hands it over, so each expectation sees only the hooks since the
  // previous call.
  std::vector<std::string> TakeHooks() { return std::exchange(hooks_, {}); }

  void Do(std::string_view object) {
    Click(object);
    Settle();
  }

  // Reads the profile back from the store and not from the live state, so it shows what a restart
  // at this moment would find.
  ProgressSlot SavedSlot() {
    ProfileState saved;
    EXPECT_TRUE(platform::FromValue(platform().profiles().Load().value(), saved));
    return saved.current_slot();
  }

  // Needs the latchkey in the inventory, and returns while the chest is still opening; the caller
  // decides whether to settle.
  void DropKeyOnChest() {
    Goto("rm_attic");
    Do("gzz_attic_chest");
    Drag("inv_latchkey", "obj_chest_use_latchkey");
  }

  std::vector<std::string> hooks_;
};

TEST_F(NavigationTest, ARoomSwitchServesThenRunsTheHooksAndSavesBetweenThem) {
  Start();
  level().events().AddSubscriber(
      "bell", [this] { hooks_.push_back("waiting in " + level().room().shown()); }, "rm_attic");
  // The handler belongs to the attic, so the call made in the porch stays waiting. The switch to
  // the attic serves it before the porch begins to close.
  level().events().CallEventHandler("bell");

  Click("grm_porch_attic");
  // Falls between the start of the closing and the exchange of the rooms. The next wait passes the
  // exchange but ends before the attic has opened, so its objects cannot be reached yet.
  Wait(0.3);
  EXPECT_THAT(TakeHooks(), ElementsAre("waiting in rm_porch", "rm_porch PreClose"));
  EXPECT_EQ(SavedSlot().common.currentroom, "rm_porch");
  Wait(0.4);
  EXPECT_THAT(TakeHooks(), ElementsAre("rm_porch Close", "rm_attic PreOpen"));
  EXPECT_EQ(SavedSlot().common.currentroom, "rm_attic");
  EXPECT_FALSE(CanReach("gzz_attic_chest"));
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("rm_attic Open"));
  EXPECT_TRUE(CanReach("gzz_attic_chest"));
}

// The black stands for two ticks over the old room before the rooms are exchanged under it, and through the tick of
// the exchange, and input stays locked from the press until the new room opens. Until the exchange, the room that
// comes is named to be painted ahead.
TEST_F(NavigationTest, TheRoomsAreExchangedUnderABlackThatHasStood) {
  Start();
  const auto black = [this] { return obj("spr_room_black_screen").alp(); };
  const auto painted_next = [this] { return platform().scene().painted_next(); };
  EXPECT_EQ(painted_next(), platform::Obj());
  Click("grm_porch_attic");
  // The limit of 60 ticks ends the loop if the black never becomes full; the check of its alpha
  // below then fails.
  for (int tick = 0; black() < 1 && tick < 60; ++tick) {
    ASSERT_TRUE(level().ui().IsInputLocked());
    ASSERT_EQ(painted_next(), obj("rm_attic"));
    Wait(TICK);
  }
  for (int tick = 0; tick < 2; ++tick) {
    ASSERT_EQ(black(), 1);
    EXPECT_EQ(level().room().shown(), "rm_porch") << tick;
    EXPECT_TRUE(level().ui().IsInputLocked());
    EXPECT_EQ(painted_next(), obj("rm_attic"));
    Wait(TICK);
  }
  EXPECT_EQ(level().room().shown(), "rm_attic");
  EXPECT_EQ(painted_next(), platform::Obj());
  EXPECT_EQ(black(), 1);
  EXPECT_TRUE(level().ui().IsInputLocked());
  Wait(TICK);
  EXPECT_LT(black(), 1);
  for (int tick = 0; level().room().switching() && tick < 60; ++tick) {
    ASSERT_TRUE(level().ui().IsInputLocked());
    Wait(TICK);
  }
  EXPECT_FALSE(level().room().switching());
  Settle();
  EXPECT_TRUE(CanReach("gzz_attic_chest"));
}

// A level's first room comes under a black that stands two ticks, and longer while the frames drawn under it say that
// more of it is left to paint than the frame that begins the fade can take, but two ticks at most; what a frame said
// before the switch, or a tick without a frame, holds nothing.
TEST_F(NavigationTest, ALevelsFirstRoomWaitsUnderTheBlackForItsPainting) {
  // Counts the ticks for which the black is full after a level switch, while the first
  // frames_with_more of them are told that painting is left.
  const auto black_ticks = [this](int frames_with_more) {
    Start();
    platform::SceneGraph& scene = platform().scene();
    level().core().LevelSwitch("fixture");
    // This report comes before the tick in which the switch happens, so it is stale and must not
    // lengthen the wait; the count of 2 for no later reports proves it.
    scene.ReportPaintingUnderCover(true);
    Wait(TICK);
    int ticks = 0;
    for (; obj("spr_room_black_screen").alp() >= 1 && ticks < 60; ++ticks) {
      EXPECT_TRUE(level().room().switching());
      if (ticks < frames_with_more) scene.ReportPaintingUnderCover(true);
      Wait(TICK);
    }
    Settle();
    return ticks;
  };
  EXPECT_EQ(black_ticks(0), 2);
  // One report adds one tick to the standing two. Sixty add only two, which is the most that
  // painting may hold the fade.
  EXPECT_EQ(black_ticks(1), 3);
  EXPECT_EQ(black_ticks(60), 4);
}

TEST_F(NavigationTest, ASwitchAskedForDuringASwitchFollowsIt) {
  Start();
  level().navigation().GotoRoom("rm_attic");
  // The second request waits until the attic has fully opened. As a visit it changes neither the
  // last played room nor the saved one.
  level().navigation().GotoRoom("rm_credits", RoomEntry::Visit);
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("rm_porch PreClose", "rm_porch Close", "rm_attic PreOpen", "rm_attic Open",
                                       "rm_attic PreClose", "rm_attic Close", "rm_credits PreOpen", "rm_credits Open"));
  EXPECT_EQ(level().navigation().last_played(), "rm_attic");
  EXPECT_EQ(SavedSlot().common.currentroom, "rm_attic");
}

TEST_F(NavigationTest, ZonesStackAndCloseOneAtATime) {
  // The press-catcher takes the depth of each zone that opens, which lies above it as it was attached later, and after
  // a close one less than the zones left.
  const auto catcher_depth = [this] { return obj("subroom_input").pos_z(); };
  Start();
  Do("gzz_porch_bench");
  EXPECT_EQ(catcher_depth(), 1);
  Do("gzz_bench_drawer");
  EXPECT_EQ(catcher_depth(), 2);
  EXPECT_THAT(TakeHooks(), ElementsAre("zz_bench PreOpen", "zz_bench Open", "zz_drawer PreOpen", "zz_drawer Open"));
  EXPECT_FALSE(CanReach("gzz_bench_drawer"));

  // The press closes the top zone alone. The list drops it at once, while its closing hooks and
  // animation still run.
  Click(BESIDE_THE_ZONES);
  EXPECT_THAT(level().navigation().list_zz(), ElementsAre("zz_bench"));
  Settle();
  EXPECT_EQ(catcher_depth(), 0);
  EXPECT_THAT(TakeHooks(), ElementsAre("zz_drawer PreClose", "zz_drawer Close"));
  EXPECT_DOUBLE_EQ(obj("spr_subroom_black_screen").alp(), 0.8);
  EXPECT_TRUE(CanReach("gzz_bench_drawer"));
  // The bench is still open, so the room behind stays inactive and darkened. The bench itself was
  // never closed and gets no new opening hooks.
  EXPECT_FALSE(obj("rm_porch").active());

  Do("obj_int_frame_subroom_button_zz_bench");
  EXPECT_THAT(level().navigation().list_zz(), IsEmpty());
  EXPECT_TRUE(CanReach("grm_porch_attic"));
}

TEST_F(NavigationTest, ZonesSurviveRequestsInTheMiddleOfTheirAnimations) {
  Start();
  common::Navigation& navigation = level().navigation();
  navigation.GotoSubRoom("zz_bench");
  navigation.GotoSubRoom("zz_drawer");
  Wait(0.2);
  TakeHooks();
  // Both zones are asked to close before their opening has finished, and the bench is asked for
  // again before the closing has. The bench still gets its Close before the new PreOpen, so its
  // hooks stay paired although the drawer is not done.
  navigation.CloseSubRoomAll();
  Wait(0.2);
  navigation.GotoSubRoom("zz_bench");
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("zz_drawer PreClose", "zz_bench PreClose", "zz_bench Close", "zz_bench PreOpen",
                                       "zz_drawer Close", "zz_bench Open"));
  EXPECT_TRUE(CanReach("gzz_bench_drawer"));
  EXPECT_FALSE(CanReach("grm_porch_attic"));
}

TEST_F(NavigationTest, ASavedGameIsRebuiltPlaceByPlace) {
  Start("get_teacaddy");
  DropKeyOnChest();
  Settle();
  EXPECT_FALSE(level().navigation().IsInSubRoom()) << "the finished zone closes by itself";
  Do("grm_attic_porch");
  Do("spr_porch_teacaddy");

  // The save is applied to the porch at once, but the attic keeps its untouched look until it is
  // entered. Only then does the chest's gate go and the treasure appear.
  Relaunch();
  EXPECT_EQ(level().room().shown(), "rm_porch");
  EXPECT_THAT(level().ui().InventoryItems(), ElementsAre("inv_teacaddy"));
  EXPECT_FALSE(obj("spr_porch_teacaddy").Exists());
  EXPECT_TRUE(obj("gzz_attic_chest").Exists()) << "the attic's handlers wait for the attic";
  Do("grm_porch_attic");
  EXPECT_FALSE(obj("gzz_attic_chest").Exists());
  EXPECT_EQ(obj("spr_attic_treasure").alp(), 1);
}

TEST_F(NavigationTest, ClosingLosesOnlyTheActionUnderWayAndKeepsTheCharge) {
  Start("get_teacaddy");
  Do("spr_porch_teacaddy");
  Goto("rm_attic");
  Do("inv_teacaddy");
  Do("spr_teacaddy_thimble");  // after the last room switch, so only the closing can save it
  Click(BESIDE_THE_ZONES);
  Do("gzz_attic_chest");
  level().ui().ButtonHintReload(0.5);
  Drag("inv_latchkey", "obj_chest_use_latchkey");
  Wait(0.3);
  // Makes sure the relaunch interrupts the action; had it not begun or already finished, the
  // checks below would prove nothing.
  ASSERT_TRUE(level().progress().IsEventStart("use_latchkey"));

  Relaunch();
  // The latchkey is back because its use was cut short, while the thimble taken earlier is kept.
  EXPECT_THAT(level().ui().InventoryItems(), ElementsAre("inv_latchkey", "inv_teacaddy", "inv_thimble"));
  EXPECT_FALSE(level().progress().IsEventStart("use_latchkey"));
  // Accepts 0.3 to 0.5, which leaves room for the charge of 0.5 to run down a little before the
  // closing.
  EXPECT_NEAR(level().ui().ButtonHintGetTime(), 0.4, 0.1);
}

TEST_F(NavigationTest, ASaveThatNamesWhatDoesNotExistStillLeadsSomewhere) {
  // A room that does not exist falls back to the level's first room; a chapter that does not exist
  // leads to the main menu instead.
  Jump("fixture", {}, [](ProfileState& state) { state.current_slot().common.currentroom = "rm_gone"; });
  EXPECT_EQ(level().room().shown(), "rm_porch");

  // The unknown chapter raises a fault on purpose, which would otherwise fail the test.
  options().fail_on_faults = false;
  state().current_slot().common.chapter = "../../elsewhere";
  level().core().StartStory(ProgressType::Std);
  Settle();
  EXPECT_EQ(level().room().shown(), "rm_menu");
}

TEST_F(NavigationTest, ADeveloperKeyStartsItsChapterAfresh) {
  options().info.cheats = true;
  Start("use_latchkey");
  Goto("rm_attic");
  Key("f1");
  Settle();
  EXPECT_EQ(level().room().shown(), "rm_porch");
  EXPECT_THAT(level().ui().InventoryItems(), IsEmpty());
}

TEST_F(NavigationTest, TheHintLeadsToAZoneACloseUpAndAnotherRoom) {
  Start();
  // Sets the remaining charge to zero so the hint can be used again at once, and reads the markers
  // shortly after the click.
  const auto hint = [this] {
    level().ui().ButtonHintReload(0);
    Settle();
    Click("obj_int_button_hint_impl");
    Wait(0.2);
    return level().hint_markers().marked();
  };
  // The steps stand in the order of the solution, since doing one is what moves the hint to the
  // next. They include closing the drawer and the bench once nothing is left to do there.
  for (const char* step :
       {"gzz_porch_bench", "gzz_bench_drawer", "spr_drawer_latchkey", "obj_int_frame_subroom_button_zz_drawer",
        "obj_int_frame_subroom_button_zz_bench", "spr_porch_teacaddy", "inv_teacaddy", "spr_teacaddy_thimble"}) {
    ASSERT_THAT(hint(), testing::Contains(step));
    Do(step);
  }
  // Nothing remains to be done in the porch, so the hint offers to take the player to the attic,
  // where it then marks the chest alone.
  hint();
  Do("obj_int_dialog_hint_teleport");
  EXPECT_EQ(level().room().shown(), "rm_attic");
  EXPECT_THAT(hint(), ElementsAre("gzz_attic_chest"));
}

}  // namespace
