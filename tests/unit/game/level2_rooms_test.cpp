/*
 * Plays chapter 2 scenes whose events come in an unusual order or are cut short by a relaunch or a
 * closed close-up. Each test makes its own player, jumps to an event, edits the saved flags where
 * the order has to differ, and checks that the game can still go on.
 */
#include <gtest/gtest.h>

#include "levels/levels.h"
#include "platform/platform.h"
#include "platform/pointer_input.h"
#include "playtest/player.h"
#include "shared/room_switcher.h"

namespace {

TEST(Level2Study, TheDoorOpensWhenTheSpiralPieceIsTakenLast) {
  for (const bool relaunch : {false, true}) {
    playtest::Player player({.levels = GameLevels()});
    // The jump is followed by resetting the piece's flag, so the door sign is used while the piece
    // is still to be taken. The flag is looked up with at, which throws on a name that the save
    // does not hold.
    player.Jump("level2", "clk_doorsign_2",
                [](ProfileState& state) { state.current_slot().flags.at("get_spiralpiece_2_1") = {}; });
    player.Goto("rm_psychologiststudy_2");
    player.Click("gzz_psychologiststudy_2_doorout");
    player.Click("obj_doorout_clk_doorsign_2");
    player.Settle();
    if (relaunch) player.Relaunch();
    EXPECT_FALSE(player.obj("grm_psychologiststudy_2_parking").input());

    player.Click("gzz_psychologiststudy_2_doorout");
    player.Click("spr_doorout_spiralpiece_2_1");
    player.Settle();
    EXPECT_TRUE(player.CanReach("grm_psychologiststudy_2_parking"));
  }
}

// The figure waits on the face for the hands, and the hands' turn then opens the case.
TEST(Level2Hallway, TheClockTakesTheFigureBeforeTheHands) {
  for (const bool relaunch : {false, true}) {
    playtest::Player player({.levels = GameLevels()});
    player.Jump("level2", "use_figure",
                [](ProfileState& state) { state.current_slot().flags.at("use_arrows_2") = {}; });
    player.Goto("rm_hallway");
    player.Click("gzz_hallway_clock_2");
    player.Drag("inv_figure", "obj_clock_2_use_figure");
    player.Settle();
    if (relaunch) {
      // After a relaunch the close-up has to be opened again; without one it is still open and the
      // hands can be dropped at once.
      player.Relaunch();
      player.Click("gzz_hallway_clock_2");
      player.Settle();
    }
    EXPECT_EQ(player.obj("anm_clock_2_use_arrow_1").alp(), 1);
    EXPECT_EQ(player.obj("spr_clock_2_clock").alp(), 1);

    player.Drag("inv_arrows_2", "obj_clock_2_use_arrows_2");
    player.Settle();
    EXPECT_EQ(player.obj("anm_clock_2_use_arrow_1").alp(), 0);
    EXPECT_TRUE(player.CanReach("spr_clock_2_nurseryamulet"));
  }
}

TEST(Level2Parking, APieceInTheHandGoesBackWhenTheNavigatorIsClosed) {
  playtest::Player player({.levels = GameLevels(), .info = {.device = platform::Device::Android}});
  player.Jump("level2", "win_navigate");
  player.Goto("rm_parking");
  player.Click("gzz_parking_quadbike");
  player.Settle();
  const Obj piece = player.obj("spr_quadbike_mmg_part_8");
  // The home is noted before the press, since the check at the end compares the piece's parent
  // with it by name.
  const Obj home = piece.parent();

  player.Press("spr_quadbike_mmg_part_8_1");
  player.MoveTo(player.platform().pointer().position() + Vec2{20, 20});
  // The navigator is closed with the piece still held, and the pointer lets go a second later,
  // when the close-up is gone.
  player.Key("back");
  player.Wait(1);
  player.Release();
  player.Click("gzz_parking_quadbike");
  player.Settle();
  EXPECT_EQ(piece.parent().name(), home.name());
  EXPECT_TRUE(player.CanReach("spr_quadbike_mmg_part_8_1"));
}

// Nothing leads from the parking to a house that has not been seen, so the save must not fall between the two.
TEST(Level2Parking, AGameClosedAsTheTripEndsGoesOnAtTheHouse) {
  playtest::Player player({.levels = GameLevels()});
  player.Jump("level2", "vid_parking_trip");
  player.Goto("rm_parking");
  // Stops as soon as the flag is done, without settling, so that the relaunch falls between the
  // end of the trip and the arrival at the house.
  player.WaitUntil("the trip's end", [&] { return player.state().current_slot().flags.at("vid_parking_trip").done; });
  player.Relaunch();
  player.WaitUntil("the house", [&] { return player.level().room().shown() == "rm_outskirtshouse"; });
}

}  // namespace
