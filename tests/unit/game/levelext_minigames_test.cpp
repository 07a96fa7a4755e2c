/*
 * Checks the rules of four levelext minigames without a scene. The bus is explored exhaustively by
 * a search over its boards, the cupboard and the telescope are driven by short lists of moves, and
 * the duel is tested on many dealt routes. All randomness comes from one seeded generator, so a
 * failing deal can be repeated.
 */
#include <gmock/gmock.h>

#include <set>

#include "levels/levelext/mg_bus_4/rules.h"
#include "levels/levelext/mg_cupboard/rules.h"
#include "levels/levelext/mg_final_4/rules.h"
#include "levels/levelext/mg_telescope/rules.h"
#include "platform/random.h"

namespace levelext {
namespace {

using enum Direction;

// The stops and angle states that the bus can get to.
std::set<BusBoard> Reachable(const BusBoard& start) {
  std::set<BusBoard> seen{start};
  for (std::vector<BusBoard> open{start}; !open.empty();) {
    // A copy, since pop_back destroys the element.
    const BusBoard at = open.back();
    open.pop_back();
    for (const Direction way : DIRECTIONS) {
      if (!at.Offers(way)) continue;
      BusBoard next = at;
      next.Move(way);
      // The point is cleared so that boards differ only in stop and angle state. Otherwise one
      // position could enter the set several times, and the count of 31 would no longer hold.
      next.point = {};
      // Only positions not seen before are queued, which ends the search although the bus can go
      // in circles.
      if (seen.insert(next).second) open.push_back(next);
    }
  }
  return seen;
}

TEST(BusRules, EveryLampStaysWithinReachWhereverTheBusGoes) {
  const std::set<BusBoard> positions = Reachable({});
  EXPECT_EQ(positions.size(), 31u);
  for (const BusBoard& from : positions) {
    std::set<Cell> stops;
    // Searching again from each position shows that no sequence of moves can cut the bus off from
    // a lamp; a single search from the start would not.
    for (const BusBoard& at : Reachable(from)) stops.insert(at.chip);
    EXPECT_THAT(stops, testing::IsSupersetOf(BusBoard::LAMP_STOPS)) << from.chip.row << ", " << from.chip.column;
  }
}

TEST(BusRules, JunctionsDecideTheWayOutAndTheWayIn) {
  const std::pair<BusBoard, std::vector<Direction>> cases[] = {{{}, {Down}},
                                                               {{{5, 3}, 2}, {Up, Right}},
                                                               {{{5, 5}, 1}, {Left, Down}},
                                                               {{{1, 1}, 2}, {Down}},
                                                               {{{1, 1}, 4}, {Right}}};
  // The offers are collected in the order of DIRECTIONS, so the expected lists must follow it too.
  // Stop 1, 1 appears twice because its angle state alone changes the way out from Down to Right.
  for (const auto& [board, expected] : cases) {
    std::vector<Direction> offered;
    std::ranges::copy_if(DIRECTIONS, std::back_inserter(offered), [&](Direction way) { return board.Offers(way); });
    EXPECT_EQ(offered, expected) << board.chip.row << ", " << board.chip.column;
  }
}

TEST(CupboardRules, TheBlockHoldsKeysAndThoseLinedUpBehindThem) {
  const std::pair<std::vector<Direction>, CupboardBoard::Cells> cases[] = {
      {{Up, Up, Up, Up}, {{{7, 5}, {8, 6}, {8, 7}, {7, 8}}}},
      {{Left, Left, Left, Up, Up, Up, Up, Right}, {{{7, 2}, {7, 3}, {7, 4}, {7, 5}}}},
  };
  for (const auto& [moves, expected] : cases) {
    CupboardBoard board;
    // A refused move ends the test here, as the remaining moves would start from the wrong place.
    for (const Direction way : moves) ASSERT_TRUE(board.Move(way));
    EXPECT_EQ(board.state, expected);
  }
  CupboardBoard board;
  EXPECT_TRUE(board.Move(Down));
  EXPECT_FALSE(board.Move(Down));
}

TEST(TelescopeRules, TheFirstStarSetsTheDirection) {
  const std::pair<std::vector<int>, bool> cases[] = {{{2, 3, 4}, true}, {{13, 12, 11}, true}, {{5}, false},
                                                     {{2, 13}, false},  {{13, 2}, false},     {{2, 4}, false}};
  for (const auto& [stars, linked] : cases) {
    TelescopeBoard board;
    // all_of stops at the first refused star, and each case gets a new board because the direction
    // is remembered. A line may begin with 2 or 13 but not 5; after 2 it can neither jump to 13
    // nor skip to 4.
    EXPECT_EQ(std::ranges::all_of(stars, [&](int star) { return board.Link(star); }), linked) << stars.back();
  }
}

TEST(DuelRules, ARouteGoesThroughTouchingCellsAndKeepsItsPointsApart) {
  platform::Random random(1);
  for (int deal = 0; deal < 100; ++deal) {
    // Cycles through the numbers of blocks won before the duel is over, so routes for each block
    // are dealt.
    DuelBoard board{.count_win = deal % DuelBoard::BLOCKS};
    board.Deal([&](int low, int high) { return random.Int(low, high); });
    ASSERT_TRUE(board.Valid());
    for (int i = 0; i < board.Points(); ++i) {
      const auto [x, y] = board.coord[i];
      EXPECT_TRUE(x >= 286 && x <= 738 && y >= 222 && y <= 450);
      // Two points may be close on one axis if the other keeps them apart: offsets of 50 and 61
      // pass, 50 and 59 do not.
      for (int j = 0; j < i; ++j)
        EXPECT_GE(std::max(std::abs(x - board.coord[j].x), std::abs(y - board.coord[j].y)), 60);
      if (i == 0) continue;
      // Integer division gives the cell of a grid 128 wide and 96 high. Consecutive points must
      // share a cell or lie in neighbouring ones, diagonals included.
      EXPECT_LE(std::abs(x / 128 - board.coord[i - 1].x / 128), 1);
      EXPECT_LE(std::abs(y / 96 - board.coord[i - 1].y / 96), 1);
    }
  }
}

// The click at place n may be n or 11 - n. In the second list place 2 holds 9 and place 4 holds 7,
// both counted from the far end; in the third, place 1 holds 2, which is neither 1 nor 10.
TEST(DuelRules, PlacesCountFromEitherEnd) {
  const std::pair<std::vector<int>, bool> cases[] = {{{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, true},
                                                     {{1, 9, 3, 7, 5, 6, 4, 8, 2, 10}, true},
                                                     {{2, 1, 3, 4, 5, 6, 7, 8, 9, 10}, false}};
  for (const auto& [clicks, accepted] : cases) EXPECT_EQ(DuelBoard{.mass_click = clicks}.IsWin(), accepted);
}

}  // namespace
}  // namespace levelext
