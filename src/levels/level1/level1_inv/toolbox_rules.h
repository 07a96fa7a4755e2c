#pragma once

#include <array>
#include <compare>

namespace level1 {

// The lock of the toolbox: five pieces on a board of 3 x 5 cells without its corners, and four right-angled barriers
// that turn about the corners of the centre cell. A piece that crosses a barrier's arm pushes it a quarter turn.
// Piece 1 has to reach the right-hand end of the middle row.
struct ToolboxBoard {
  static constexpr int PIECES = 5;
  static constexpr int BARRIERS = 4;

  // Counted from 1, from the top left; also a step from one cell to the next.
  struct Cell {
    int row = 0;
    int column = 0;

    friend auto operator<=>(const Cell&, const Cell&) = default;
    friend Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.column + b.column}; }
    void Fields(auto& field) {
      field("row", row);
      field("column", column);
    }
  };

  enum class Outcome { OffRoute, Slid, Occupied, BarrierStuck };
  struct Attempt {
    Outcome outcome = Outcome::OffRoute;
    int barrier = 0;  // the one that was pushed, if any, whether or not it turned
    int rotate = 0;   // that push: 1 clockwise, -1 counter-clockwise

    friend bool operator==(const Attempt&, const Attempt&) = default;
  };

  // Pieces and barriers are numbered from 1. Changes the board only when the piece slides.
  Attempt Move(int piece, Cell step);
  Cell CellOf(int piece) const { return pieces[piece - 1]; }
  int TurnOf(int barrier) const { return turns[barrier - 1]; }
  bool Solved() const;
  bool Valid() const;

  friend auto operator<=>(const ToolboxBoard&, const ToolboxBoard&) = default;
  void Fields(auto& field) {
    field("pieces", pieces);
    field("turns", turns);
  }

  std::array<Cell, PIECES> pieces{{{2, 1}, {1, 3}, {3, 3}, {3, 4}, {1, 4}}};
  // The sides about a pivot are 1 above, 2 right, 3 below and 4 left. The arms lie on the two after the turn.
  std::array<int, BARRIERS> turns{3, 2, 1, 2};
};

}  // namespace level1
