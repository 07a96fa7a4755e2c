/*
 * Compares plane geometry helpers with points worked out by hand, each to within 1e-9, and with
 * one right angle.
 */
#include "levels/common/plane_math.h"

#include <gtest/gtest.h>

namespace {

using namespace common_impl::math;

TEST(PlaneMath, FindsPointsAndAngles) {
  // The third pair meets at (4, 4), beyond its end at (4, 1), so lines count as endless. Circle
  // angle 0 is the low-x side.
  const std::pair<Vec2, Vec2> cases[] = {{FindSegmentPoint({0, 0}, {8, 4}, 3), {6, 3}},
                                         {FindLineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}), {5, 5}},
                                         {FindLineIntersection({0, 0}, {10, 10}, {4, 0}, {4, 1}), {4, 4}},
                                         {FindCirclePoint({10, 10}, 5, 0), {5, 10}},
                                         {FindCirclePoint({10, 10}, 5, platform::PI / 2), {10, 15}}};
  for (const auto& [found, expected] : cases) EXPECT_LT(Distance(found, expected), 1e-9);
  EXPECT_DOUBLE_EQ(FindTriangleApexAng({0, 0}, {3, 0}, {0, 4}), platform::PI / 2);
}

}  // namespace
