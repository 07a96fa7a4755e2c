#include "levels/levels.h"
#include "support/game_test.h"

namespace {

TEST_F(GameTest, TheBikeStaysOpenUntilTheLassoIsTaken) {
  options().levels = GameLevels();
  Jump("level1", "get_camera", [](ProfileState& state) {
    state.current_slot().flags["get_lasso"] = {};
    state.current_slot().flags["use_lasso"] = {};
  });
  Goto("rm_yard");
  Click("gzz_yard_bike");
  Click("spr_bike_camera");
  Settle();
  ASSERT_TRUE(obj("gzz_yard_bike").Exists());
  Click("spr_bike_lasso");
  Settle();
  EXPECT_FALSE(obj("gzz_yard_bike").Exists());
}

}  // namespace
