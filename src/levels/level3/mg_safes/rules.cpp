/*
 * Holds the rules of a puzzle with twelve chips spread over the cells in state and the slots in
 * base. Each chip has one friend and one foe, and its cell is lit when the friend is in a linked
 * cell and the foe is not. The board is solved when every cell is lit.
 */
#include "levels/level3/mg_safes/rules.h"

#include <algorithm>
#include <utility>

namespace level3 {
namespace {

constexpr SafesBoard::Row FRIENDS{11, 3, 6, 12, 4, 9, 8, 5, 1, 7, 10, 2};
constexpr SafesBoard::Row FOES{7, 1, 9, 10, 11, 2, 12, 3, 5, 4, 6, 8};
// Each link is stored once with the smaller cell first, so AreLinked sorts its arguments: cells 5
// and 2 are looked up as {2, 5}.
constexpr std::pair<int, int> LINKS[] = {{1, 2},  {1, 4}, {1, 5},  {2, 3},  {2, 5},   {3, 5},  {3, 6},
                                         {4, 5},  {4, 6}, {4, 7},  {5, 6},  {5, 8},   {6, 9},  {7, 8},
                                         {7, 10}, {8, 9}, {8, 11}, {9, 12}, {10, 11}, {11, 12}};

bool AreLinked(int a, int b) { return std::ranges::count(LINKS, std::pair{std::min(a, b), std::max(a, b)}) > 0; }

// Places count from 1, and 0 means that the chip is not in the row. No link contains 0, so a
// friend off the cells keeps a chip unlit, while a foe there does no harm.
int PlaceOf(const SafesBoard::Row& row, int chip) {
  const auto found = std::ranges::find(row, chip);
  return found == row.end() ? 0 : static_cast<int>(found - row.begin()) + 1;
}

}  // namespace

int SafesBoard::Friend(int chip) { return FRIENDS[chip - 1]; }

int SafesBoard::Foe(int chip) { return FOES[chip - 1]; }

int SafesBoard::CellOf(int chip) const { return PlaceOf(state, chip); }

int SafesBoard::FirstFreeSlot() const { return PlaceOf(base, EMPTY); }

bool SafesBoard::IsLit(int cell) const {
  const int chip = state[cell - 1];
  // Chip 1 has friend 11 and foe 7. In cell 1 it is lit if chip 11 is in cell 2, 4 or 5 and chip 7
  // is in none of them.
  return chip != EMPTY && AreLinked(cell, CellOf(Friend(chip))) && !AreLinked(cell, CellOf(Foe(chip)));
}

void SafesBoard::Lift(int chip) {
  std::ranges::replace(state, chip, EMPTY);
  std::ranges::replace(base, chip, EMPTY);
}

bool SafesBoard::Solved() const {
  for (int cell = 1; cell <= COUNT; ++cell) {
    if (!IsLit(cell)) return false;
  }
  return true;
}

bool SafesBoard::Valid() const {
  const auto count = [this](int chip) { return std::ranges::count(state, chip) + std::ranges::count(base, chip); };
  for (int chip = 1; chip <= COUNT; ++chip) {
    if (count(chip) != 1) return false;
  }
  // Each chip must appear once across both rows, and the number of empty places left over must
  // equal the number of chips.
  return count(EMPTY) == COUNT;
}

}  // namespace level3
