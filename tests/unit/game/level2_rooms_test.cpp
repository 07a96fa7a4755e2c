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

TEST(Level2Parking, APieceInTheHandGoesBackWhenTheNavigatorIsClosed) {
  playtest::Player player({.levels = GameLevels(), .info = {.device = platform::Device::Android}});
  player.Jump("level2", "win_navigate");
  player.Goto("rm_parking");
  player.Click("gzz_parking_quadbike");
  player.Settle();
  const Obj piece = player.obj("spr_quadbike_mmg_part_8");
  const Obj home = piece.parent();

  player.Press("spr_quadbike_mmg_part_8_1");
  player.MoveTo(player.platform().pointer().position() + Vec2{20, 20});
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
  player.WaitUntil("the trip's end", [&] { return player.state().current_slot().flags.at("vid_parking_trip").done; });
  player.Relaunch();
  player.WaitUntil("the house", [&] { return player.level().room().shown() == "rm_outskirtshouse"; });
}

}  // namespace
