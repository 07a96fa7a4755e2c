#include "levels/level1/rm_entrancehall/orrery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace level1 {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double TOLERANCE = 0.5;
// Beyond this, either way round, a ring is coming up to home again and is counted from there.
constexpr double NEARLY_A_TURN = 5.78;

struct Link {
  int dragged;
  int follower;
};

// A follower does not pass the turn on.
constexpr Link LINKS[] = {{1, 2}, {2, 4}, {3, 0}, {4, 1}, {4, 2}};

double NormalizeAngle(double angle) {
  angle = std::fmod(angle, FULL_TURN);
  return std::abs(angle) > NEARLY_A_TURN ? angle - std::copysign(FULL_TURN, angle) : angle;
}

}  // namespace

void Orrery::Turn(int ring, double by) {
  for (const Link& link : LINKS) {
    if (link.dragged == ring) state[link.follower] = NormalizeAngle(state[link.follower] - by);
  }
  state[ring] = NormalizeAngle(state[ring] + by);
}

bool Orrery::Valid() const {
  return std::ranges::all_of(state, [](double angle) { return std::abs(angle) <= FULL_TURN; });
}

bool Orrery::Solved() const {
  return std::ranges::all_of(state, [](double angle) { return std::abs(angle) <= TOLERANCE; });
}

}  // namespace level1
