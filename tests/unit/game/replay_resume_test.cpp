#include "levels/common/progress.h"
#include "levels/level3/mg_stealth/rules.h"
#include "levels/levels.h"
#include "shared/level.h"
#include "support/game_test.h"

namespace {

class ReplayResume : public GameTest {
 protected:
  ReplayResume() : GameTest(GameLevels()) {}
};

TEST_F(ReplayResume, TheWalkPastTheSearchlightsGoesOnFromItsWaypoint) {
  Jump("levelscr");
  Goto("mg_stealth_scr");
  const auto waypoint = [this] {
    return level().progress().Entry("win_stealth_scr").Load<level3::StealthBoard>()->state;
  };
  // Whoever is caught is back at the start, and tries again.
  for (int tries = 0; tries < 50 && waypoint() != 3; ++tries) Play("click spr_stealth_scr_backlight_3\nsettle");
  ASSERT_EQ(waypoint(), 3);
  Play(R"(relaunch
          expect spr_stealth_scr_backlight_3 alp = 1
          expect spr_stealth_scr_backlight_5 reachable = 1
          solve)");
}

}  // namespace
