#pragma once

#include <array>
#include <span>
#include <vector>

namespace level1 {

// The lock of the study door: chips on six spokes. Cells 1 to 6 are the tips, 7 to 12 the outer ring and 13 to 18 the
// inner ring, each clockwise from the upper left; the hard board also has the centre, 19, and a seventh chip.
struct StudiesBoard {
  static constexpr int CELLS = 19;
  static constexpr int CHIPS = 7;
  static constexpr int EMPTY = 0;

  // Clockwise, like the spokes.
  enum class Direction { UpLeft, UpRight, Right, DownRight, DownLeft, Left };
  static constexpr int DIRECTIONS = 6;

  using Cells = std::vector<int>;
  struct Hop {
    int from;
    int to;
  };

  bool hard = true;
  std::array<int, CELLS> state{1, 0, 0, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0};  // the chip in each cell

  static StudiesBoard Start(bool hard);
  // y grows downwards.
  static Direction DirectionOf(double dx, double dy);

  int ChipAt(int cell) const { return state[cell - 1]; }
  int CellOf(int chip) const;
  // Empty for a tip or the centre.
  static Cells RingThrough(int cell);
  std::vector<Cells> LinesThrough(int cell) const;

  // What a flick of the chip in the cell would move: its whole ring, its whole line, or nothing.
  std::vector<Hop> Flick(int cell, Direction direction) const;
  void Apply(std::span<const Hop> hops);

  bool Solved() const;
  bool Valid() const;

  void Fields(auto& field) {
    field("isHardRouting", hard);
    field("state", state);
  }

 private:
  // 0 where there is none.
  int Neighbour(int cell, Direction direction) const;
};

}  // namespace level1
