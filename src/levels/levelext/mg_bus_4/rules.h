#pragma once

#include <array>

#include "levels/levelext/grid_rules.h"

namespace levelext {

// The route map on the bus door. The bus slides from stop to stop and lights the lamps that it reaches; after every
// move the five junctions turn, which opens and closes their sides.
struct BusBoard {
  static constexpr int JUNCTIONS = 5;
  static constexpr int ANGLE_STATES = 4;
  static constexpr int LAMPS = 7;
  static constexpr std::array<Cell, LAMPS> LAMP_STOPS{{{5, 1}, {1, 5}, {6, 5}, {1, 7}, {2, 8}, {2, 9}, {5, 9}}};

  Cell chip{4, 3};
  int current_ang = 1;
  std::array<bool, LAMPS> point{};  // which lamps are lit

  bool Offers(Direction way) const;
  // In an offered direction. Gives the lamp that it lights, from 1, or else 0.
  int Move(Direction way);

  bool Solved() const;
  bool Valid() const;
  friend auto operator<=>(const BusBoard&, const BusBoard&) = default;

  void Fields(auto& field) {
    field("chip", chip);
    field("current_ang", current_ang);
    field("point", point);
  }
};

}  // namespace levelext
