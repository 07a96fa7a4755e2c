/*
 * Checks two rules of the ring puzzle, each time on a new orrery with its state at zero: which
 * rings follow a turn and with what sign, and how far off a whole turn still counts as solved.
 */
#include "levels/level1/rm_entrancehall/orrery.h"

#include <gtest/gtest.h>

namespace level1 {
namespace {

TEST(Orrery, ARingTurnsItsFollowersBackAndNoOthers) {
  const std::array<double, Orrery::RINGS> after_turning[] = {
      {1, 0, 0, 0, 0}, {0, 1, -1, 0, 0}, {0, 0, 1, 0, -1}, {-1, 0, 0, 1, 0}, {0, -1, -1, 0, 1}};
  for (int ring = 0; ring < Orrery::RINGS; ++ring) {
    Orrery orrery{.state = {}};
    orrery.Turn(ring, 1);
    EXPECT_EQ(orrery.state, after_turning[ring]) << "ring " << ring;
  }
}

TEST(Orrery, ARingIsHomeWithinHalfARadianEitherWayRound) {
  // A whole turn is about 6.283: 5.9 falls 0.383 short and is home, 5.7 falls 0.583 short and is
  // not.
  const std::pair<double, bool> cases[] = {{0.5, true}, {-0.5, true},  {0.6, false}, {5.7, false},
                                           {5.9, true}, {-5.7, false}, {-5.9, true}, {12.4, true}};
  for (const auto& [turn, home] : cases) {
    Orrery orrery{.state = {}};
    orrery.Turn(0, turn);
    EXPECT_EQ(orrery.Solved(), home) << "turned by " << turn;
  }
}

}  // namespace
}  // namespace level1
