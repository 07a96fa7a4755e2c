/*
 * Holds the rules of the duct: which cells are open and how far one arrow carries the elf.
 * AddArrow fills the slots from the front, and Walk reads them in order from START and returns a
 * leg for each arrow it can follow. Walk needs a full board, because an EMPTY code would leave
 * Next on the same cell.
 */
#include "levels/level3/rm_yard_3/duct_rules.h"

#include <algorithm>
#include <string_view>

namespace level3 {
namespace {

using Cell = DuctBoard::Cell;

constexpr std::array<std::string_view, 5> FIELD{
    ".........",  //
    "####.####",  //
    ".##......",  //
    ".##.####.",  //
    "......##.",
};

bool IsOpen(Cell cell) {
  // Rows and columns count from 1, hence the - 1 in the index. The bounds are tested first, so a
  // cell outside the field counts as closed.
  return cell.row >= 1 && cell.row <= std::ssize(FIELD) && cell.column >= 1 && cell.column <= std::ssize(FIELD[0]) &&
         FIELD[cell.row - 1][cell.column - 1] == '.';
}

Cell Next(Cell cell, int direction) {
  return {cell.row + (direction == DuctBoard::DOWN) - (direction == DuctBoard::UP),
          cell.column + (direction == DuctBoard::RIGHT) - (direction == DuctBoard::LEFT)};
}

bool HasSideDuct(Cell cell, int direction) {
  const bool across = direction == DuctBoard::LEFT || direction == DuctBoard::RIGHT;
  return IsOpen(Next(cell, across ? DuctBoard::UP : DuctBoard::LEFT)) ||
         IsOpen(Next(cell, across ? DuctBoard::DOWN : DuctBoard::RIGHT));
}

}  // namespace

// With no EMPTY left, find returns the end and the result is the full count.
int DuctBoard::Filled() const { return static_cast<int>(std::ranges::find(states, EMPTY) - states.begin()); }

bool DuctBoard::AddArrow(int direction) {
  if (Full()) return false;
  states[Filled()] = direction;
  return true;
}

std::vector<DuctBoard::Leg> DuctBoard::Walk() {
  std::vector<Leg> legs;
  Cell elf = START;
  for (const int direction : states) {
    // A blocked arrow ends the walk, and the arrows after it are not used.
    if (!IsOpen(Next(elf, direction))) break;
    Leg& leg = legs.emplace_back(Leg{direction, {}});
    // The elf goes on until the way ahead is closed or a side duct opens. Down from row 1, column
    // 5 he passes row 2 and stops in row 3, a leg of two steps.
    do {
      leg.steps_from.push_back(elf);
      elf = Next(elf, direction);
    } while (IsOpen(Next(elf, direction)) && !HasSideDuct(elf, direction));
  }
  // Judged by the arrows, not by the cell the elf has reached.
  arrived = states == WINNING;
  return legs;
}

bool DuctBoard::Valid() const {
  // Empty slots may stand only at the end. With arrow, EMPTY, arrow at the front, Filled is 1, but
  // there is one EMPTY fewer than SLOTS - 1.
  return std::ranges::all_of(states, [](int code) { return code >= EMPTY && code <= DOWN; }) &&
         std::ranges::count(states, EMPTY) == SLOTS - Filled();
}

}  // namespace level3
