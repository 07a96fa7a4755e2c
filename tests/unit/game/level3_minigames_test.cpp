/*
 * Checks the chapter 3 minigame boards as plain values: how a cell of the safes lights up, how
 * many full solutions the safes have, and which saved states are refused. The count is an
 * exhaustive search that relies on the board's own IsLit and Solved.
 */
#include <gtest/gtest.h>

#include "levels/level3/mg_catalogues/rules.h"
#include "levels/level3/mg_safes/rules.h"
#include "levels/level3/mg_stealth/rules.h"

namespace level3 {
namespace {

// Chip 1 has the friend 11 and the foe 7; cell 1 is linked to 2, 4 and 5.
TEST(SafesBoard, ACellNeedsItsFriendNearAndItsFoeAway) {
  // Position in the list is the cell. In {1, 11, 0, 7} the foe lies in linked cell 4 and spoils
  // the pair, while in {1, 0, 7, 0, 11} it lies in cell 3, out of reach, and the friend in cell 5
  // counts.
  const std::pair<SafesBoard::Row, bool> cases[] = {
      {{1}, false},           {{1, 11}, true},          {{1, 0, 11}, false},
      {{1, 11, 0, 7}, false}, {{1, 0, 7, 0, 11}, true}, {{0, 11}, false}};
  for (const auto& [state, lit] : cases) {
    EXPECT_EQ(SafesBoard{.state = state}.IsLit(1), lit) << testing::PrintToString(state);
  }
}

// Each chip's friend has to lie on a linked cell, so following the friends walks the board.
int CountSolutions(SafesBoard& board, int chip, int previous_cell) {
  // The chain of friends has come back to a chip already placed. Solved() still has to judge the
  // whole board, since a foe laid later can darken a cell that was lit when it was checked.
  if (board.CellOf(chip) != 0) return board.Solved() ? 1 : 0;
  int count = 0;
  for (int cell = 1; cell <= SafesBoard::COUNT; ++cell) {
    if (board.state[cell - 1] != SafesBoard::EMPTY) continue;
    board.state[cell - 1] = chip;
    if (previous_cell == 0 || board.IsLit(previous_cell))
      count += CountSolutions(board, SafesBoard::Friend(chip), cell);
    // The board is shared by the whole recursion, so each try has to be taken back before the next
    // cell.
    board.state[cell - 1] = SafesBoard::EMPTY;
  }
  return count;
}

TEST(SafesBoard, HasEighteenSolutions) {
  SafesBoard board;
  EXPECT_EQ(CountSolutions(board, 1, 0), 18);
  EXPECT_TRUE(SafesBoard{.state = SafesBoard::SOLUTION}.Solved());
}

TEST(Level3Boards, RefuseDamagedSaves) {
  EXPECT_TRUE(SafesBoard{}.Valid());
  EXPECT_FALSE(SafesBoard{.state = {3}}.Valid());
  EXPECT_FALSE(SafesBoard{.state = {13}}.Valid());
  EXPECT_FALSE((SafesBoard{.base = {1, 2}}.Valid()));
  EXPECT_TRUE((CataloguesBoard{.state = {0, 2}}.Valid()));
  // The same 2 passes in the second entry above, so the range depends on the place.
  EXPECT_FALSE(CataloguesBoard{.state = {2}}.Valid());
  EXPECT_FALSE(StealthBoard{.state = 0}.Valid());
  EXPECT_FALSE(StealthBoard{.state = 8}.Valid());
}

}  // namespace
}  // namespace level3
