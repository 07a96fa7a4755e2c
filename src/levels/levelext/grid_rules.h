#pragma once

#include <array>
#include <compare>

namespace levelext {

enum class Direction { Left = 1, Up, Right, Down };
inline constexpr std::array DIRECTIONS{Direction::Left, Direction::Up, Direction::Right, Direction::Down};

// A square of a puzzle's field. Rows count from 1 at the top, columns from 1 at the left.
struct Cell {
  int row = 0;
  int column = 0;

  constexpr Cell Next(Direction way) const {
    return {row + (way == Direction::Down) - (way == Direction::Up),
            column + (way == Direction::Right) - (way == Direction::Left)};
  }
  constexpr bool IsWithin(int rows, int columns) const {
    return row >= 1 && row <= rows && column >= 1 && column <= columns;
  }
  friend constexpr auto operator<=>(const Cell&, const Cell&) = default;

  void Fields(auto& field) {
    field("row", row);
    field("column", column);
  }
};

}  // namespace levelext
