/*
 * Drives the boards of three chapter 3 zone puzzles from lists of presses, turns or arrows and
 * compares the end state. The duct puzzle is searched in full, and the last test feeds each board
 * states that play cannot produce.
 */
#include <gtest/gtest.h>

#include "levels/level3/rm_infrontoflaboratory/truck_rules.h"
#include "levels/level3/rm_yard_3/duct_rules.h"
#include "levels/level3/rm_yard_3/fire_rules.h"

namespace level3 {
namespace {

TEST(TruckRules, OnlyNeighboursOnTheChainSwap) {
  // Presses name chips, not places. After 1 and 2 swap, the order is 2, 1, 3, 4, 5, so pressing 2
  // and then 3 swaps nothing and drops the selection. The last list passes through 2, 3, 1, 4, 5
  // and 3, 2, 1, 4, 5 and ends at 3, 2, 4, 1, 5.
  const struct {
    std::vector<int> presses;
    TruckBoard::Order order;
    int selected;
  } cases[] = {{{1}, {1, 2, 3, 4, 5}, 1},
               {{1, 1}, {1, 2, 3, 4, 5}, 0},
               {{1, 5}, {1, 2, 3, 4, 5}, 0},
               {{1, 2, 2, 3}, {2, 1, 3, 4, 5}, 0},
               {{1, 2, 1, 3, 2, 3, 1, 4}, TruckBoard::TARGET, 0}};
  for (const auto& [presses, order, selected] : cases) {
    TruckBoard board;
    for (const int chip : presses) board.PressChip(chip);
    EXPECT_EQ(board.array, order) << testing::PrintToString(presses);
    EXPECT_EQ(board.first, selected);
  }
}

TEST(FireRules, LayoutsCountOnlyInTheirOrder) {
  // The third and the last list differ by three turns of disc 3, a full round, so they end in the
  // same layout; it counts only in the last one, where the second layout came before it.
  const struct {
    std::vector<int> turns;
    int passed;
  } cases[] = {{{2, 3}, 0},
               {{2, 3, 3}, 1},
               {{2, 3, 3, 1, 1, 4}, 1},  // the third layout, before the second
               {{2, 3, 3, 1, 1, 3, 3, 4}, 2},
               {{2, 3, 3, 1, 1, 3, 3, 4, 3}, 3}};
  for (const auto& [turns, passed] : cases) {
    FireBoard board;
    for (const int disc : turns) board.Turn(disc);
    EXPECT_EQ(board.passed, passed) << testing::PrintToString(turns);
  }
}

TEST(DuctRules, SixtyProgramsCanBeWalkedAndOneWinsInFourteenSteps) {
  int walkable = 0;
  std::vector<size_t> winning_steps;
  for (int number = 0; number < 1 << 2 * DuctBoard::SLOTS; ++number) {
    DuctBoard board;
    // Reads the number as base 4 digits, lowest first, one arrow from 1 to 4 per slot: 6 gives 3,
    // 2, then 1s. The loop ends when the full board refuses another arrow.
    for (int digits = number; board.AddArrow(digits % 4 + 1);) digits /= 4;
    const auto legs = board.Walk();
    walkable += legs.size() == DuctBoard::SLOTS;
    size_t steps = 0;
    for (const auto& leg : legs) steps += leg.steps_from.size();
    if (board.Solved()) winning_steps.push_back(steps);
  }
  EXPECT_EQ(walkable, 60);
  // Comparing the whole list proves both that there is a single winner and that it takes 14 steps.
  EXPECT_EQ(winning_steps, std::vector<size_t>{14});
}

TEST(Level3ZoneBoards, DamagedSavesAreRefused) {
  EXPECT_FALSE((TruckBoard{.array = {1, 1, 3, 4, 5}}.Valid()));
  EXPECT_FALSE(TruckBoard{.first = 6}.Valid());
  EXPECT_FALSE(FireBoard{.passed = 4}.Valid());
  // An arrow may not follow an empty slot.
  EXPECT_FALSE((DuctBoard{.states = {1, 0, 4}}.Valid()));
  EXPECT_FALSE(DuctBoard{.states = {5}}.Valid());
}

}  // namespace
}  // namespace level3
