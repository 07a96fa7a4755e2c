/*
 * Checks four puzzle boards of the levelext halls by pressing, turning or placing pieces and
 * reading the state that results. The boards keep a selection or a partial entry between calls, so
 * the order of the presses is part of each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/levelext/rm_centralhall_4/gears_rules.h"
#include "levels/levelext/rm_entrancehall_4/canteen_rules.h"
#include "levels/levelext/rm_entrancehall_4/sticks_rules.h"
#include "levels/levelext/rm_researchcenter/lock_rules.h"

namespace levelext {
namespace {

using testing::ElementsAre;

// What a press does depends on where the sticks stand: stick 1 rises alone from 1, 1, 1, 1, but
// its next press lowers it and raises stick 2.
TEST(ShopWindowSticks, MoveByTheirCouplings) {
  const struct {
    std::array<int, 4> before;
    int stick;
    std::array<int, 4> after;
  } cases[] = {{{1, 1, 1, 1}, 1, {2, 1, 1, 1}}, {{2, 1, 1, 1}, 1, {1, 2, 1, 1}}, {{2, 1, 1, 1}, 2, {1, 2, 1, 1}},
               {{2, 2, 1, 1}, 2, {2, 1, 1, 1}}, {{2, 1, 1, 2}, 3, {2, 2, 2, 2}}, {{2, 2, 2, 1}, 3, {2, 2, 1, 2}},
               {{1, 1, 2, 1}, 4, {1, 1, 1, 2}}};
  for (const auto& [before, stick, after] : cases) {
    SticksBoard board{before};
    board.Press(stick);
    EXPECT_EQ(board.state, after) << testing::PrintToString(before) << " stick " << stick;
  }
}

TEST(Canteen, ASecondPressLetsGoOrExchanges) {
  CanteenBoard board;
  // The second 3 lets go of the first, 1 and 10 change places, and 2 stays selected, which is what
  // flag shows.
  for (const int tile : {3, 3, 1, 10, 2}) board.Press(tile);
  EXPECT_THAT(board.state, ElementsAre(10, 2, 3, 4, 5, 6, 7, 8, 9, 1));
  EXPECT_EQ(board.flag, 2);
  // Now 2 stands in the first two places, and a tile may appear only once.
  board.state[0] = 2;
  EXPECT_FALSE(board.Valid());
}

TEST(CageGears, TakeTheirTurnAlongAndWinOnlyUpright) {
  GearsBoard board;
  board.Turn(2);
  for (int place = 1; place <= GearsBoard::GEARS; ++place) board.Put(GearsBoard::TARGET[place - 1], place);
  EXPECT_THAT(board.pos, ElementsAre(2, 3, 6, 1, 4, 5));
  // Each gear is in its place, but the turn made before placing is still there. Two more turns
  // complete a round of three.
  EXPECT_FALSE(board.Solved());
  board.Turn(2);
  board.Turn(2);
  EXPECT_TRUE(board.Solved());
}

TEST(StudyKeypad, JudgesOnlyTheFourthPress) {
  Keypad keypad;
  for (const int button : {6, 7, 9}) keypad.Press(button);
  EXPECT_TRUE(keypad.IsLit(6));
  keypad.Press(2);
  EXPECT_FALSE(keypad.IsLit(6));
  // The same four buttons failed above as 6, 7, 9, 2, so their order counts. The extra 1 does not
  // undo the win.
  for (const int button : {7, 6, 9, 2, 1}) keypad.Press(button);
  EXPECT_TRUE(keypad.Solved());
}

}  // namespace
}  // namespace levelext
