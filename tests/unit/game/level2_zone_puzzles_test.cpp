/*
 * Checks the rules of two level2 boards directly, without starting the game. Each test sets up a
 * small board value, makes moves or edits its fields, and asks whether the result is allowed,
 * valid or solved.
 */
#include <gtest/gtest.h>

#include "levels/level2/level2_inv/keys_case_rules.h"
#include "levels/level2/rm_parking/navigator_rules.h"

namespace level2 {
namespace {

TEST(KeysCaseRules, TilesSlideOnlyAlongTheRingAndItsSpokes) {
  std::vector<int> movable;
  for (int tile = 1; tile <= KeysCaseBoard::TILES; ++tile) {
    // A fresh board for each tile keeps one slide from changing what the next tile can do.
    if (KeysCaseBoard{}.Slide(tile)) movable.push_back(tile);
  }
  EXPECT_EQ(movable, (std::vector{1, 3, 4, 5, 7, 9, 10, 11}));

  KeysCaseBoard board;
  board.Slide(1);
  // Tile 1 has taken the free place, so 11, which could slide on the fresh board, is now stuck,
  // while 12, which could not, can follow into cell 1.
  EXPECT_FALSE(board.Slide(11));
  EXPECT_TRUE(board.Slide(12)) << "the ring closes between cells 12 and 1";
  EXPECT_TRUE(board.Valid());
  board.position[0] = 2;
  EXPECT_FALSE(board.Valid());
}

TEST(NavigatorRules, APieceFitsInsideTheFieldAndClearOfTheOthers) {
  const struct {
    int piece;
    NavigatorBoard::Cell anchor;
    bool fits;
  } cases[] = {{4, {2, 5}, true},  {4, {1, 2}, false}, {4, {2, 1}, true},  {4, {6, 5}, false}, {3, {2, 4}, true},
               {3, {3, 4}, false}, {5, {1, 7}, true},  {5, {3, 9}, false}, {8, {4, 8}, true},  {8, {4, 9}, false}};
  for (const auto& [piece, anchor, fits] : cases) {
    EXPECT_EQ(NavigatorBoard{}.Fits(piece, anchor), fits) << piece << " at " << anchor.row << ", " << anchor.column;
  }
}

TEST(NavigatorRules, TheSquaresDoNotStandInForEachOther) {
  NavigatorBoard board{NavigatorBoard::GOAL};
  EXPECT_TRUE(board.Valid() && board.Solved());
  std::swap(board.anchors[0], board.anchors[6]);
  EXPECT_TRUE(board.Valid());
  EXPECT_FALSE(board.Solved());
  // Both entries now hold one anchor, so two pieces lie on the same cells.
  board.anchors[0] = board.anchors[6];
  EXPECT_FALSE(board.Valid());
}

}  // namespace
}  // namespace level2
