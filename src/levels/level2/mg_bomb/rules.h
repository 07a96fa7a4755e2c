#pragma once

#include <array>
#include <vector>

namespace level2 {

// The bomb's board of wire tiles, which are swapped in pairs until one wire crosses it.
struct BombBoard {
  static constexpr int SIZE = 5;
  static constexpr int TILES = SIZE * SIZE;
  static constexpr int FULL_TIME = 300;
  static constexpr int NONE = 0;

  // Counted from 1 at the top left.
  struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
  };
  static constexpr Cell ENTRY{4, 1};  // through its left side
  static constexpr Cell GOAL{2, 5};   // out of its right side

  enum class Side { Left, Up, Right, Down };

  struct Wire {
    std::vector<int> tiles;  // those that carry current, from the entry on
    bool complete = false;
  };

  std::array<std::array<int, SIZE>, SIZE> state{
      {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}}};
  int first = NONE;      // the selected tile
  int time = FULL_TIME;  // whole seconds left

  int TileAt(Cell cell) const { return state[cell.row - 1][cell.column - 1]; }
  Cell CellOf(int tile) const;
  void Swap(int a, int b);
  Wire Trace() const;

  bool Solved() const { return Trace().complete; }
  bool Valid() const;

  void Fields(auto& field) {
    field("state", state);
    field("first", first);
    field("time", time);
  }
};

}  // namespace level2
