/*
 * Checks the rules of the thicket and the star globe on bare boards, from tables that pair an
 * input with the state it must lead to.
 */
#include <gtest/gtest.h>

#include "levels/level1/rm_study/globe_rules.h"
#include "levels/level1/rm_yard/thicket_rules.h"

namespace level1 {
namespace {

TEST(ThicketRules, OnlyTheWholeOrderWins) {
  const struct {
    std::vector<int> picks;
    int lit;
  } cases[] = {{{3}, 0}, {{4, 3}, 2}, {{4, 3, 1}, 0}, {{4, 3, 1, 2}, 0}, {{4, 2, 4, 3, 2, 1}, 4}};
  // The order is 4, 3, 2, 1. In the last case the early 2 drops the progress to 0, and the next
  // four picks then win.
  for (const auto& [picks, lit] : cases) {
    ThicketBoard board;
    for (const int branch : picks) board.Pick(branch);
    EXPECT_EQ(board.position, lit) << testing::PrintToString(picks);
    EXPECT_EQ(board.IsLit(3), lit >= 2);
  }
}

TEST(GlobeRules, ThePinHitsInsideAWindowAndOnlyOnce) {
  const struct {
    int side;
    double x;
    std::optional<int> star;
  } cases[] = {{1, -60, 1},  {1, -93, {}}, {1, -44, {}}, {1, -245, {}},
               {2, -245, 3}, {2, 0, {}},   {3, 240, 3},  {4, 170, 2}};
  for (const auto& [side, x, star] : cases) {
    GlobeBoard board{.side = side, .slider_x = x};
    EXPECT_EQ(board.Prick(), star) << side << " at " << x;
    // A second prick at the same place finds nothing, whether or not the first one hit.
    EXPECT_EQ(board.Prick(), std::nullopt);
    EXPECT_EQ(board.StarsLeft(), star ? 2 : 3);
  }
}

TEST(GlobeRules, TheSliderKeepsToTheArc) {
  const struct {
    double x;
    ArcPose pose;
  } cases[] = {{-400, {-273, -79, 1.17}},  {-200, {-200, -196, 0.683}}, {0, {0, -275, 0}},
               {253, {253, -103, -1.074}}, {254, {254, -121, -1.08}},   {400, {267, -74, -1.27}}};
  // Beyond the ends x is clamped, -400 to -273 and 400 to 267. The pair 253 and 254 pins both
  // sides of a jump in y from -103 to -121.
  for (const auto& [x, pose] : cases) {
    const ArcPose found = PoseOnArc(x);
    EXPECT_EQ(found.x, pose.x);
    EXPECT_NEAR(found.y, pose.y, 0.001) << x;
    EXPECT_NEAR(found.ang, pose.ang, 0.001) << x;
  }
}

}  // namespace
}  // namespace level1
