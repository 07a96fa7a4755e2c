/*
 * Plays short move lists on a fresh ToolboxBoard and checks the result of the last move, then
 * checks which hand-built boards Valid accepts. Move returns an Attempt, and the board may differ
 * from its earlier copy only when the outcome is Slid.
 */
#include "levels/level1/level1_inv/toolbox_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace level1 {
namespace {

using Cell = ToolboxBoard::Cell;
using enum ToolboxBoard::Outcome;

// Row comes first and grows downwards, so DOWN adds one to it.
constexpr Cell UP{-1, 0}, DOWN{1, 0}, LEFT{0, -1}, RIGHT{0, 1};

TEST(ToolboxRules, JudgesTheLastMoveOfEachSeries) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Cell>> moves;
    // Fields left out keep the defaults of Attempt, so a plain {Slid} also claims that no arm
    // turned.
    ToolboxBoard::Attempt last;
    bool solved = false;
  };
  const Case cases[] = {
      {"a corner is no route", {{1, UP}}, {OffRoute}},
      {"nor is the outside", {{1, LEFT}}, {OffRoute}},
      {"a push against the clock", {{2, LEFT}}, {Slid, 1, -1}},
      {"a push with the clock", {{5, DOWN}}, {Slid, 3, 1}},
      {"the other arm would sweep a piece", {{1, RIGHT}, {2, LEFT}}, {BarrierStuck, 1, -1}},
      {"two arms would share a side", {{3, UP}}, {BarrierStuck, 4, 1}},
      {"a piece behind an arm", {{3, RIGHT}}, {Occupied, 4, -1}},
      {"a piece alone", {{2, RIGHT}}, {Occupied}},
      {"the wrong piece at the end", {{5, DOWN}, {5, RIGHT}}, {Slid}},
      {"the shortest win", {{1, RIGHT}, {1, RIGHT}, {2, LEFT}, {5, LEFT}, {1, RIGHT}, {1, RIGHT}}, {Slid}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolboxBoard board, before;
    ToolboxBoard::Attempt attempt;
    for (const auto& [piece, step] : c.moves) {
      // Overwritten at each step, so the comparison below covers the last move alone.
      before = board;
      attempt = board.Move(piece, step);
    }
    EXPECT_EQ(attempt, c.last);
    EXPECT_EQ(board != before, attempt.outcome == Slid);
    EXPECT_EQ(board.Solved(), c.solved);
  }
}

TEST(ToolboxRules, RefusesABoardThatCannotComeAbout) {
  EXPECT_TRUE(ToolboxBoard{}.Valid());
  EXPECT_FALSE((ToolboxBoard{.pieces = {{{1, 1}, {1, 3}, {3, 3}, {3, 4}, {1, 4}}}}).Valid());
  // Two pieces share the cell {1, 3}.
  EXPECT_FALSE((ToolboxBoard{.pieces = {{{1, 3}, {1, 3}, {3, 3}, {3, 4}, {1, 4}}}}).Valid());
  EXPECT_FALSE((ToolboxBoard{.turns = {3, 2, 1, 5}}).Valid());
  // Differs from the turns above only in the last entry.
  EXPECT_FALSE((ToolboxBoard{.turns = {3, 2, 1, 3}}).Valid());
}

}  // namespace
}  // namespace level1
