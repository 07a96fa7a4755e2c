/*
 * Checks the rules of three chapter 1 minigames directly on their board structs, with no game
 * running. The boards are plain values: a test fills in the fields that it needs, makes moves and
 * reads the result. The last test covers Valid, which has to accept the starting boards and turn
 * down states that contradict themselves.
 */
#include <gmock/gmock.h>

#include "levels/level1/mg_doors/rules.h"
#include "levels/level1/mg_entrance/rules.h"
#include "levels/level1/mg_studies/rules.h"

namespace level1 {
namespace {

using Cells = StudiesBoard::Cells;
using enum StudiesBoard::Direction;

TEST(EntranceRules, SlotsAreJoinedByQuarterAndThroughTheCentre) {
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {2, 4, 6}}, {7, {2, 6, 8, 13}}, {8, {2, 3, 5, 7, 11, 12, 13}}, {10, {6, 9, 13}}};
  for (const auto& [slot, expected] : cases) {
    std::vector<int> neighbours;
    // The sweep includes the slot itself, so the expected lists also show that no slot tested is
    // its own neighbour.
    for (int other = 1; other <= EntranceBoard::SLOTS; ++other) {
      if (EntranceBoard::AreNeighbours(slot, other)) neighbours.push_back(other);
    }
    EXPECT_EQ(neighbours, expected) << slot;
  }
}

TEST(EntranceRules, TheLastKeyChipStartsTheMemoryGame) {
  // The gap is the twelfth entry and chip 12 the thirteenth, so a single slide finishes the order.
  // From then on first_win is set and the same chip no longer slides.
  EntranceBoard board{.state = {9, 1, 10, 2, 3, 4, 7, 8, 11, 5, 6, EntranceBoard::GAP, 12}};
  ASSERT_TRUE(board.CanSlide(12));
  board.Slide(12);
  EXPECT_TRUE(board.first_win);
  EXPECT_FALSE(board.CanSlide(12));

  EXPECT_FALSE(board.Pair(1, 2));
  // The board must stay valid between pairs, not just at the end, and is solved only by the
  // fourth.
  for (const auto& [chip, other] : {std::pair{1, 8}, {3, 2}, {4, 7}, {6, 5}}) {
    EXPECT_FALSE(board.Solved());
    EXPECT_TRUE(board.Pair(chip, other));
    EXPECT_TRUE(board.Valid());
  }
  EXPECT_TRUE(board.Solved());
}

TEST(DoorsRules, AnElementGoesOnlyIntoItsOwnHole) {
  using enum DoorsBoard::Push;
  DoorsBoard board;
  EXPECT_EQ(board.PushElement(10), Bounced);
  for (const int element : {1, 4, 8, 12}) EXPECT_EQ(board.PushElement(element), Placed);

  board.Turn(DoorsBoard::Direction::Left);
  EXPECT_EQ(board.PushElement(10), Blocked);
  EXPECT_EQ(board.PushElement(5), Placed);

  // One turn was made above, so ELEMENTS - 1 more complete the round and bring pos back to 0.
  for (int step = 1; step < DoorsBoard::ELEMENTS; ++step) board.Turn(DoorsBoard::Direction::Left);
  EXPECT_EQ(board.pos, 0);
}

TEST(DoorsRules, ChipsAtHomeCountOnlyInTheSecondStage) {
  DoorsBoard board;
  EXPECT_FALSE(board.Solved());
  board.win_first = true;
  // The chips start at home. Chip 17 leaves with its first turn and is home again after
  // CHIP_STATES turns, so no turn before the last may count as solved.
  for (int turn = 1; turn <= DoorsBoard::CHIP_STATES; ++turn) {
    board.TurnChip(17);
    EXPECT_EQ(board.Solved(), turn == DoorsBoard::CHIP_STATES);
  }
}

TEST(StudiesRules, AFlickMovesAWholeRingOrLineOrNothing) {
  // The first of `before` is flicked; `after` is where each chip then stands.
  const struct {
    const char* what;
    bool hard;
    Cells before;
    StudiesBoard::Direction direction;
    Cells after;
  } cases[] = {
      {"a line takes distant chips along", true, {12, 9}, Right, {18, 3}},
      {"a line's end is taken", true, {12, 3}, Right, {12, 3}},
      {"a line backwards", true, {19, 2}, DownLeft, {17, 8}},
      {"the neighbour is taken", true, {12, 18}, Right, {12, 18}},
      {"off the board", true, {1}, UpLeft, {1}},
      {"a ring clockwise over its seam", true, {12, 9, 13}, UpRight, {7, 10, 13}},
      {"a ring anticlockwise over its seam", true, {13, 15}, DownLeft, {18, 14}},
      {"cell 18 to cell 17", true, {18}, DownRight, {17}},
      {"no centre on the casual board", false, {13}, DownRight, {13}},
      {"a casual line ends at the centre", false, {6, 9}, Right, {12, 9}},
  };
  for (const auto& test : cases) {
    StudiesBoard board{.hard = test.hard, .state = {}};
    // Chips are numbered in the order of `before`: for {12, 9}, chip 1 stands in cell 12 and chip
    // 2 in cell 9, and the flick to the right takes them to 18 and 3.
    for (int chip = 1; const int cell : test.before) board.state[cell - 1] = chip++;
    // A refused flick goes through Apply as well and must leave every chip in its cell.
    board.Apply(board.Flick(test.before.front(), test.direction));

    Cells after;
    for (int chip = 1; chip <= std::ssize(test.before); ++chip) after.push_back(board.CellOf(chip));
    EXPECT_EQ(after, test.after) << test.what;
  }
}

TEST(Level1Minigames, BoardsThatPlayCannotReachAreNotValid) {
  EXPECT_TRUE(EntranceBoard{}.Valid());
  // Chip 5 is there twice and chip 10 is missing.
  EXPECT_FALSE((EntranceBoard{.state = {5, 5, 1, 2, 3, 4, -1, 8, 11, 9, 6, 7, 12}}.Valid()));
  EXPECT_FALSE(EntranceBoard{.first_win = true}.Valid());
  EXPECT_FALSE(EntranceBoard{.state_2 = {true}}.Valid());

  EXPECT_TRUE(DoorsBoard{}.Valid());
  EXPECT_FALSE(DoorsBoard{.pos = 12}.Valid());
  EXPECT_FALSE(DoorsBoard{.win_first = true}.Valid());
  EXPECT_FALSE(DoorsBoard{.chips = {}}.Valid());

  EXPECT_TRUE(StudiesBoard::Start(false).Valid());
  EXPECT_FALSE(StudiesBoard{.hard = false}.Valid());
  EXPECT_FALSE(
      (StudiesBoard{.hard = false, .state = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}}.Valid()));
}

}  // namespace
}  // namespace level1
