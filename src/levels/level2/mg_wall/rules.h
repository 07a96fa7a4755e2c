#pragma once

#include <array>

namespace level2 {

// Three rings that turn one way, and a combination for each of three locks. Rings, steps and stages count from 1.
struct WallBoard {
  static constexpr int RINGS = 3;
  static constexpr int STAGES = 3;

  using Steps = std::array<int, RINGS>;
  static constexpr Steps FULL_TURN{6, 6, 12};
  static constexpr std::array<Steps, STAGES> TARGETS{{{1, 1, 1}, {1, 6, 3}, {2, 2, 11}}};

  int level = 1;  // the stage
  Steps current_ang{3, 4, 5};

  int StepOf(int ring) const { return current_ang[ring - 1]; }
  const Steps& Target() const { return TARGETS[level - 1]; }

  // True when the turn opens the stage's lock. The next stage, if there is one, has then begun.
  bool Turn(int ring) {
    current_ang[ring - 1] = StepOf(ring) % FULL_TURN[ring - 1] + 1;
    if (current_ang != Target()) return false;
    if (level < STAGES) ++level;
    return true;
  }

  bool Solved() const { return level == STAGES && current_ang == Target(); }

  bool Valid() const {
    for (int ring = 1; ring <= RINGS; ++ring) {
      if (StepOf(ring) < 1 || StepOf(ring) > FULL_TURN[ring - 1]) return false;
    }
    return level >= 1 && level <= STAGES;
  }

  void Fields(auto& field) {
    field("level", level);
    field("current_ang", current_ang);
  }
};

}  // namespace level2
