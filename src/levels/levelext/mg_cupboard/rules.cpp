/*
 * Moves the four keys together and judges their position. Each move is worked out on a copy, so a
 * refused one leaves state untouched, and the win ignores which key stands on which target.
 */
#include "levels/levelext/mg_cupboard/rules.h"

#include <algorithm>

namespace levelext {
namespace {

bool IsBlock(Cell cell) { return (cell.row == 6 || cell.row == 7) && (cell.column == 6 || cell.column == 7); }
bool IsOnField(Cell cell) { return cell.IsWithin(CupboardBoard::SIZE, CupboardBoard::SIZE); }

}  // namespace

bool CupboardBoard::HasKeyOn(Cell cell) const { return std::ranges::count(state, cell) > 0; }

bool CupboardBoard::Move(Direction way) {
  Cells moved = state;
  // HasKeyOn reads the old state throughout, so the order of the keys doesn't matter: keys in one
  // line all step or all stay.
  for (Cell& key : moved) {
    // A key stays when the line of keys ahead of it ends at the block.
    Cell ahead = key.Next(way);
    while (HasKeyOn(ahead)) ahead = ahead.Next(way);
    if (!IsOnField(ahead)) return false;
    if (!IsBlock(ahead)) key = key.Next(way);
  }
  state = moved;
  return true;
}

bool CupboardBoard::Solved() const { return std::ranges::is_permutation(state, FIELD_WIN); }

bool CupboardBoard::Valid() const {
  return std::ranges::all_of(
      state, [this](Cell key) { return IsOnField(key) && !IsBlock(key) && std::ranges::count(state, key) == 1; });
}

}  // namespace levelext
