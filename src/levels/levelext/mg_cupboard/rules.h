#pragma once

#include <array>

#include "levels/levelext/grid_rules.h"

namespace levelext {

// The cupboard's lock. Four keys move together over a square field; the block in its middle holds some of them back,
// and that is the only way to spread them over the four targets.
struct CupboardBoard {
  static constexpr int SIZE = 12;
  static constexpr int KEYS = 4;
  using Cells = std::array<Cell, KEYS>;
  static constexpr Cells FIELD_START{{{11, 5}, {11, 6}, {11, 7}, {11, 8}}};
  static constexpr Cells FIELD_WIN{{{5, 4}, {5, 9}, {9, 4}, {9, 9}}};

  Cells state = FIELD_START;

  bool HasKeyOn(Cell cell) const;
  // False, with nothing moved, when a key would leave the field.
  bool Move(Direction way);

  bool Solved() const;
  bool Valid() const;

  void Fields(auto& field) { field("state", state); }
};

}  // namespace levelext
