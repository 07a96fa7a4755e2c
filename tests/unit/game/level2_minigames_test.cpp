/*
 * Checks the rules of three chapter 2 minigames on bare boards: the path of a wire, the
 * combinations of a lock and the walks through a graph. The last test makes sure that Valid
 * refuses damaged states.
 */
#include <gmock/gmock.h>

#include "levels/level2/mg_bomb/rules.h"
#include "levels/level2/mg_pursue/rules.h"
#include "levels/level2/mg_wall/rules.h"

namespace level2 {
namespace {

TEST(BombRules, TheWireWinsOnlyOutOfTheGoalsRightSide) {
  const struct {
    std::vector<std::pair<int, int>> swaps;
    std::vector<int> lit;
    bool complete;
  } cases[] = {
      {{}, {16, 17, 12, 13, 14, 19, 24}, false},
      {{{16, 21}}, {}, false},
      {{{13, 8}, {13, 3}}, {16, 17, 12, 8, 3, 9, 10}, true},
      {{{13, 8}, {13, 3}, {10, 5}}, {16, 17, 12, 8, 3, 9, 5, 15}, false},  // through the goal and out below it
      {{{14, 1}, {15, 25}}, {16, 17, 12, 13, 1, 25}, false},
  };
  for (const auto& [swaps, lit, complete] : cases) {
    BombBoard board;
    // Swap names tiles, not places. After 13 with 8 and 13 with 3, tile 8 lies where 13 began and
    // tile 3 where 8 began, so the wire runs 12, 8, 3.
    for (const auto& [a, b] : swaps) board.Swap(a, b);
    EXPECT_EQ(board.Trace().tiles, lit);
    EXPECT_EQ(board.Solved(), complete);
  }
}

TEST(WallRules, OnlyTheCurrentCombinationOpensALock) {
  WallBoard board;
  for (const WallBoard::Steps presses : {WallBoard::Steps{4, 3, 8}, {0, 5, 2}, {1, 2, 8}}) {
    ASSERT_FALSE(board.Solved());
    for (int ring = 1; ring <= WallBoard::RINGS; ++ring) {
      // The same board goes through all three locks, so the presses count on from where the last
      // lock left the rings. Turn reports true only at the final press of ring 3.
      for (int left = presses[ring - 1]; left > 0; --left) EXPECT_EQ(board.Turn(ring), ring == 3 && left == 1);
    }
  }
  EXPECT_TRUE(board.Solved());
  EXPECT_FALSE((WallBoard{.level = 2, .current_ang = {2, 2, 10}}.Turn(3)));
}

// Tries every walk depth first. Each step moves a copy of the board, while `walk` is shared, so
// the point pushed on entry has to be popped on the way out.
void CollectWins(const PursueBoard& board, std::vector<int>& walk, std::vector<std::vector<int>>& wins) {
  walk.push_back(board.pos);
  if (board.Solved()) {
    wins.push_back(walk);
  } else if (!board.Lost()) {
    for (const int point : PursueBoard::LinksOf(board.pos)) {
      PursueBoard next = board;
      next.Move(point);
      CollectWins(next, walk, wins);
    }
  }
  walk.pop_back();
}

TEST(PursueRules, ExactlyOneWalkWins) {
  std::vector<int> walk;
  std::vector<std::vector<int>> wins;
  CollectWins({}, walk, wins);
  EXPECT_THAT(wins, testing::ElementsAre(std::vector{1, 3, 8, 12, 13, 14, 19, 32, 25, 28, 24, 27, 24, 22, 21}));
}

TEST(Level2Boards, DamagedSavesAreRefused) {
  BombBoard twins;
  // Tile 2 is now there twice and tile 1 not at all.
  twins.state[0][0] = 2;
  EXPECT_FALSE(twins.Valid());
  EXPECT_FALSE(BombBoard{.first = 26}.Valid());
  EXPECT_FALSE(WallBoard{.level = 0}.Valid());
  EXPECT_FALSE((WallBoard{.current_ang = {7, 1, 1}}.Valid()));
  EXPECT_FALSE(PursueBoard{.pos = 33}.Valid());
  EXPECT_FALSE(PursueBoard{.turn = 15}.Valid());
}

}  // namespace
}  // namespace level2
