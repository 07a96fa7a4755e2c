#pragma once

#include <array>
#include <vector>

namespace level2 {

// Eight pieces of a map on a field, which have to be laid out in one way. Pieces, rows and columns count from 1.
struct NavigatorBoard {
  struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
    void Fields(auto& field) {
      field("row", row);
      field("column", column);
    }
  };

  static constexpr int ROWS = 6;
  static constexpr int COLUMNS = 10;
  static constexpr int PIECES = 8;
  using Anchors = std::array<Cell, PIECES>;
  static constexpr Anchors GOAL = {{{5, 1}, {5, 3}, {2, 4}, {2, 5}, {1, 7}, {1, 9}, {3, 9}, {4, 3}}};

  Anchors anchors = {{{5, 1}, {5, 3}, {1, 4}, {2, 5}, {3, 8}, {1, 9}, {5, 7}, {1, 1}}};

  // The cells that the piece covers with its anchor there, the anchor first.
  static std::vector<Cell> CellsOf(int piece, Cell anchor);

  Cell AnchorOf(int piece) const { return anchors[piece - 1]; }
  // Inside the field, and clear of the other pieces.
  bool Fits(int piece, Cell anchor) const;
  bool Place(int piece, Cell anchor);
  bool Solved() const { return anchors == GOAL; }

  bool Valid() const;
  void Fields(auto& field) { field("anchors", anchors); }
};

}  // namespace level2
