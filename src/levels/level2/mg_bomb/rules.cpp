/*
 * Holds the rules of the wire board: finding and swapping tiles, following the wire and checking a
 * layout. Trace() walks from the entry cell, leaving each tile by the end it did not come in by,
 * until a tile does not connect or the wire leaves the board. It uses tile numbers as table
 * indexes, so it needs a layout that Valid() accepts.
 */
#include "levels/level2/mg_bomb/rules.h"

#include <utility>

namespace level2 {
namespace {

using Side = BombBoard::Side;
using Cell = BombBoard::Cell;
using enum Side;

// The two sides that each tile's wire joins. The scene file draws the same.
constexpr std::pair<Side, Side> ENDS[BombBoard::TILES] = {
    {Left, Right}, {Left, Up},    {Right, Down}, {Up, Down},    {Left, Down},   //
    {Left, Up},    {Up, Right},   {Left, Up},    {Left, Right}, {Left, Right},  //
    {Right, Down}, {Right, Down}, {Left, Right}, {Left, Down},  {Up, Right},    //
    {Left, Right}, {Left, Up},    {Left, Down},  {Up, Down},    {Up, Down},     //
    {Up, Down},    {Left, Up},    {Up, Down},    {Up, Down},    {Left, Right}};

// Relies on the order Left, Up, Right, Down: Up is 1 and gives 3, Down; Down is 3 and gives 5 % 4
// = 1, Up.
Side Opposite(Side side) { return static_cast<Side>((static_cast<int>(side) + 2) % 4); }

Cell Across(Cell cell, Side side) {
  // Rows grow downwards, so Up from {4, 2} gives {3, 2}. The result may lie off the board.
  return {cell.row + (side == Down) - (side == Up), cell.column + (side == Right) - (side == Left)};
}

bool OnBoard(Cell cell) {
  return cell.row >= 1 && cell.row <= BombBoard::SIZE && cell.column >= 1 && cell.column <= BombBoard::SIZE;
}

}  // namespace

Cell BombBoard::CellOf(int tile) const {
  for (int row = 1; row <= SIZE; ++row) {
    for (int column = 1; column <= SIZE; ++column) {
      if (TileAt({row, column}) == tile) return {row, column};
    }
  }
  // A tile that is not there gives {0, 0}, which OnBoard() turns down.
  return {};
}

void BombBoard::Swap(int a, int b) {
  // Both cells are looked up before the exchange, and both tiles must be on the board.
  const Cell from = CellOf(a), to = CellOf(b);
  std::swap(state[from.row - 1][from.column - 1], state[to.row - 1][to.column - 1]);
  first = NONE;
}

// A tile has only two ends, so the wire cannot run into itself.
BombBoard::Wire BombBoard::Trace() const {
  Wire wire;
  Side entry = Left;
  // The starting layout lights 16, 17, 12, 13, 14, 19 and 24, then leaves through the bottom edge,
  // so it is not complete.
  for (Cell cell = ENTRY; OnBoard(cell);) {
    const auto [one, other] = ENDS[TileAt(cell) - 1];
    if (entry != one && entry != other) break;
    const Side exit = entry == one ? other : one;
    wire.tiles.push_back(TileAt(cell));
    // Set anew for each tile. Once it is true the next cell is off the board, so the loop ends and
    // it stays true.
    wire.complete = cell == GOAL && exit == Right;
    cell = Across(cell, exit);
    entry = Opposite(exit);
  }
  return wire;
}

bool BombBoard::Valid() const {
  // There are as many cells as tiles, so finding each tile once also rules out duplicates and
  // strange numbers.
  for (int tile = 1; tile <= TILES; ++tile) {
    if (!OnBoard(CellOf(tile))) return false;
  }
  return first >= NONE && first <= TILES && time >= 0 && time <= FULL_TIME;
}

}  // namespace level2
