#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>

namespace level2 {

// Twelve tiles on a ring of cells 1 to 12 around an empty centre. Each has to end two cells further on.
struct KeysCaseBoard {
  static constexpr int TILES = 12;
  static constexpr int CENTRE = 13;
  static constexpr int GAP = 0;
  static constexpr std::array SPOKES = {1, 3, 4, 5, 7, 9, 10, 11};  // the cells that touch the centre
  using Layout = std::array<int, CENTRE>;
  static constexpr Layout GOAL = {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, GAP};

  Layout position = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, GAP};  // the tile in each cell

  static bool Touch(int a, int b) {
    if (a == CENTRE || b == CENTRE) return std::ranges::count(SPOKES, std::min(a, b)) > 0;
    return std::abs(a - b) == 1 || std::abs(a - b) == TILES - 1;
  }
  int CellOf(int tile) const { return static_cast<int>(std::ranges::find(position, tile) - position.begin()) + 1; }
  bool IsRight(int cell) const { return position[cell - 1] == GOAL[cell - 1]; }

  // Into the gap, if that is next to the tile.
  bool Slide(int tile) {
    const int from = CellOf(tile);
    const int to = CellOf(GAP);
    if (!Touch(from, to)) return false;
    std::swap(position[from - 1], position[to - 1]);
    return true;
  }
  bool Solved() const { return position == GOAL; }

  // Three cells that touch one another make every layout solvable.
  bool Valid() const { return std::ranges::is_permutation(position, GOAL); }
  void Fields(auto& field) { field("position", position); }
};

}  // namespace level2
