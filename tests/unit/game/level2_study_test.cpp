/*
 * Plays the study's exit with the spiral piece's flag set back to empty, so the sign is clicked
 * first and the piece last. The second pass relaunches between the two, so progress on the sign
 * must also survive in the saved state.
 */
#include <gtest/gtest.h>

#include "levels/levels.h"
#include "playtest/player.h"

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
    // The sign alone must not open the way; otherwise the final check would pass without the
    // piece.
    EXPECT_FALSE(player.obj("grm_psychologiststudy_2_parking").input());

    player.Click("gzz_psychologiststudy_2_doorout");
    player.Click("spr_doorout_spiralpiece_2_1");
    player.Settle();
    EXPECT_TRUE(player.CanReach("grm_psychologiststudy_2_parking"));
  }
}

}  // namespace
