#include <cmath>
#include <numbers>

#include "platform/pointer_input.h"
#include "playtest/solvers/solver.h"

namespace playtest {
namespace {

constexpr double ARC_STEP = 0.3;

// Leads the planet along its orbit, the shorter way round.
void TurnRing(Player& player, int ring, double by) {
  by = std::remainder(by, 2 * std::numbers::pi);
  player.Press(Join("spr_solarsystem_mmg_planet_", ring));
  const Vec2 sun = player.obj(Join("obj_solarsystem_mmg_planet_", ring)).ScreenPos();
  const Vec2 grip = player.platform().pointer().position() - sun;
  const double radius = std::hypot(grip.x, grip.y);
  const int steps = 1 + static_cast<int>(std::abs(by) / ARC_STEP);
  for (int step = 1; step <= steps; ++step) {
    const double bearing = std::atan2(grip.x, grip.y) + by * step / steps;
    player.MoveTo(sun + Vec2{std::sin(bearing), std::cos(bearing)} * radius);
  }
  player.Release();
}

}  // namespace

// Rings 2, 3 and 5 pull at each other. Turning ring 5 by the sum of their angles leaves it to come home with ring 3.
void SolvePlanetary(Player& player, const Challenge&) {
  const auto angle = [&](int ring) { return player.obj(Join("obj_solarsystem_mmg_planet_", ring)).ang(); };
  TurnRing(player, 5, angle(2) + angle(3) + angle(5));
  for (const int ring : {2, 3, 4, 1}) {
    if (!player.CanReach(Join("spr_solarsystem_mmg_planet_", ring))) return;  // near enough: it is won
    TurnRing(player, ring, -angle(ring));
  }
}

}  // namespace playtest
