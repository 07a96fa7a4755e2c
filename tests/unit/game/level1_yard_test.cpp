/*
 * Plays two scenes at the yard's bike in a running game, where the order of events decides whether
 * the close-up stays open and when the input is locked.
 */
#include "levels/levels.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"
#include "support/game_test.h"

namespace {

TEST_F(GameTest, TheBikeStaysOpenUntilTheLassoIsTaken) {
  options().levels = GameLevels();
  Jump("level1", "get_camera", [](ProfileState& state) {
    // A default flag means not done, so the lasso is still there to take after the camera.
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

// The button is pressed in before anything holds the input; the cover's opening then does, with its sound.
TEST_F(GameTest, TheOvalButtonGoesInBeforeTheInputIsLocked) {
  options().levels = GameLevels();
  Jump("level1", "use_ovalbutton");
  Goto("rm_yard");
  Click("gzz_yard_bike");
  Settle();
  const auto sounded = [this] { return Play("print sounds").find("aud_use_ovalbutton_yard") != std::string::npos; };
  // Reads off the sounds made so far, so that the checks below hear only what follows the drop.
  sounded();
  Drag("inv_ovalbutton", "obj_bike_use_ovalbutton");
  EXPECT_FALSE(level().ui().IsInputLocked());
  EXPECT_FALSE(sounded());
  Wait(0.35);
  EXPECT_TRUE(level().ui().IsInputLocked());
  EXPECT_TRUE(sounded());
  Settle();
  EXPECT_TRUE(level().progress().IsEventDone("use_ovalbutton"));
}

}  // namespace
