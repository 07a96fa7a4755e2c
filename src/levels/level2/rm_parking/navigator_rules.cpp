/*
 * Decides where a piece may lie. CellsOf turns a shape and an anchor into field cells, Fits tests
 * them against the edges and the other pieces, and Place and Valid build on Fits.
 */
#include "levels/level2/rm_parking/navigator_rules.h"

#include <algorithm>

namespace level2 {

using Cell = NavigatorBoard::Cell;

namespace {

bool IsOnField(Cell cell) {
  return cell.row >= 1 && cell.row <= NavigatorBoard::ROWS && cell.column >= 1 &&
         cell.column <= NavigatorBoard::COLUMNS;
}

}  // namespace

std::vector<Cell> NavigatorBoard::CellsOf(int piece, Cell anchor) {
  const std::vector<Cell> shapes[PIECES] = {
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}},           // square
      {{0, 0}, {0, 1}},                           // pair
      {{0, 0}, {1, 0}, {2, 0}},                   // bar
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {-1, 1}},  // square with a chimney
      {{0, 0}, {0, 1}, {1, 1}, {1, 2}},           // Z
      {{0, 0}, {0, 1}, {1, 1}},                   // corner
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}},           // square
      {{0, 0}},
  };
  std::vector<Cell> cells = shapes[piece - 1];
  // Piece 4 at {2, 5} covers {2, 5}, {2, 6}, {3, 5}, {3, 6} and {1, 6}. Anchored in row 1, its
  // chimney would be in row 0, which Fits refuses.
  for (Cell& cell : cells) cell = {anchor.row + cell.row, anchor.column + cell.column};
  return cells;
}

bool NavigatorBoard::Fits(int piece, Cell anchor) const {
  const std::vector<Cell> cells = CellsOf(piece, anchor);
  for (int other = 1; other <= PIECES; ++other) {
    // A piece may overlap its own old cells, so the bar can move from {1, 4} to {2, 4}.
    if (other != piece && std::ranges::find_first_of(cells, CellsOf(other, AnchorOf(other))) != cells.end())
      return false;
  }
  return std::ranges::all_of(cells, IsOnField);
}

bool NavigatorBoard::Place(int piece, Cell anchor) {
  if (!Fits(piece, anchor)) return false;
  anchors[piece - 1] = anchor;
  return true;
}

bool NavigatorBoard::Valid() const {
  // All anchors are checked first because Fits adds offsets to the other pieces' anchors as well,
  // and a huge number could overflow there.
  if (!std::ranges::all_of(anchors, IsOnField)) return false;
  for (int piece = 1; piece <= PIECES; ++piece) {
    if (!Fits(piece, AnchorOf(piece))) return false;
  }
  return true;
}

}  // namespace level2
