#pragma once

#include <array>

namespace level1 {

// The planetary puzzle's rules: five rings to turn home, most of which turn others the opposite way.
// Rings count from 0, the innermost. Angles are radians, counter-clockwise from home.
struct Orrery {
  static constexpr int RINGS = 5;

  std::array<double, RINGS> state = {6, 2, 4, 2, 3};

  void Turn(int ring, double by);
  bool Solved() const;
  bool Valid() const;

  void Fields(auto& field) { field("state", state); }
};

}  // namespace level1
