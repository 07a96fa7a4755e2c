#include <algorithm>

#include "levels/level3/mg_stealth/rules.h"
#include "levels/levels.h"
#include "shared/level.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

class ReplayResume : public GameTest {
 protected:
  ReplayResume() : GameTest(GameLevels()) {}

  int Waypoint() { return level().progress().Entry("win_stealth_scr").Load<level3::StealthBoard>()->state; }
  void ReachTheThirdWaypoint() {
    // Whoever is caught is back at the start, and tries again.
    for (int tries = 0; tries < 50 && Waypoint() != 3; ++tries) Play("click spr_stealth_scr_backlight_3\nsettle");
    ASSERT_EQ(Waypoint(), 3);
  }
};

TEST_F(ReplayResume, TheWalkPastTheSearchlightsGoesOnFromItsWaypoint) {
  Jump("levelscr");
  Goto("mg_stealth_scr");
  ReachTheThirdWaypoint();
  // Her ring shows her standing on it, where a ring that the pointer lights shows only prints.
  Play(R"(relaunch
          expect spr_stealth_scr_backlight_3 alp = 1
          expect spr_stealth_scr_backlight_3_here alp = 1
          hover spr_stealth_scr_backlight_5
          wait 0.5
          expect spr_stealth_scr_backlight_5 alp = 1
          expect spr_stealth_scr_backlight_5_here alp = 0
          solve)");
}

// Only the end of a replay asks the hub to start it afresh; a room jump from the middle of one leaves it as it was.
TEST_F(ReplayResume, TheHubResetsOnlyTheReplayThatHasJustEnded) {
  Jump("levelscr");
  Goto("mg_stealth_scr");
  const int start = Waypoint();
  ReachTheThirdWaypoint();
  Goto("rm_mysteryroom");
  EXPECT_EQ(Waypoint(), 3);

  Goto("mg_stealth_scr");
  Play("solve\nsettle\nexpect room = rm_mysteryroom");
  EXPECT_EQ(Waypoint(), start);
}

// While the black of the way back stands over the replay, the cards that the reel may show next are listed to be
// painted, not only the two kept through the replay.
TEST_F(ReplayResume, TheWayBackListsTheCardsThatTheReelMayShowNext) {
  Jump("levelscr");
  Play("settle\nclick obj_mysteryroom_button_play\nsettle\nexpect room = mg_entrance_scr");
  EXPECT_EQ(platform().scene().painted_ahead().size(), 2u);
  size_t listed_over_the_replay = 0;
  options().after_tick = [&] {
    if (level().room().switching() && level().room().shown() == "mg_entrance_scr") {
      listed_over_the_replay = std::max(listed_over_the_replay, platform().scene().painted_ahead().size());
    }
  };
  Play("solve");
  options().after_tick = {};
  EXPECT_EQ(level().room().shown(), "rm_mysteryroom");
  EXPECT_EQ(listed_over_the_replay, 6u);
}

}  // namespace
