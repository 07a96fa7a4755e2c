/*
 * Wins a search and four minigames of the bonus chapter. The search goes through PlaySearch, one
 * move at a time; the minigames start from the saved board and click the parts named after the
 * challenge's stem. The maze is solved by a shortest path search, the lock by a fixed list of
 * presses, and the other two by asking the board what is still to be clicked.
 */
#include "playtest/solvers/levelext_games.h"

#include "levels/levelext/mg_bus_4/rules.h"
#include "levels/levelext/mg_cupboard/rules.h"
#include "levels/levelext/mg_final_4/rules.h"
#include "levels/levelext/mg_telescope/rules.h"
#include "playtest/solvers/saved_board.h"
#include "playtest/solvers/searches.h"
#include "playtest/solvers/shortest_path.h"

namespace playtest {

using namespace levelext;

void SolveCommercial(Player& player, const Challenge& search) {
  constexpr int PAIRS = 6;
  PlaySearch(player, search, [&] {
    // False makes PlaySearch ask again later, so no lid or hint is tried while input is locked.
    if (player.level().ui().IsInputLocked()) return false;
    // A lid that waits for its partner comes first.
    for (int pair = 1; pair <= PAIRS; ++pair) {
      const auto lid = [&](int side) {
        return player.obj(Join("spr_", search.stem, "_over_objects_", pair, "_", side));
      };
      // Lids that both take input, or both do not, have no partner waiting. When just one takes
      // input, that is the one to click.
      if (lid(1).input() == lid(2).input()) continue;
      player.Click(lid(lid(1).input() ? 1 : 2).name());
      return true;
    }
    return FollowHintChain(player);
  });
}

void SolveBusMaze(Player& player, const Challenge& challenge) {
  const auto expand = [](const BusBoard& at, auto reach) {
    for (const Direction way : DIRECTIONS) {
      if (!at.Offers(way)) continue;
      BusBoard next = at;
      next.Move(way);
      reach(way, next);
    }
  };
  // The board is its own key, so BusBoard has to be ordered. The route is worked out from the
  // saved board before the button is pressed.
  const auto route =
      ShortestPath<Direction>(SavedBoard<BusBoard>(player, challenge), expand, [](const BusBoard& at) { return at; });
  player.Click(Join("spr_", challenge.stem, "_button"));
  for (const Direction way : route) player.Click(Join("obj_", challenge.stem, "_arrow", static_cast<int>(way)));
}

void SolveConstellations(Player& player, const Challenge& challenge) {
  for (auto board = SavedBoard<TelescopeBoard>(player, challenge); !board.Solved();) {
    // The next page starts with default values, so its stars are counted from the beginning.
    // Solved() is asked first, which ends the loop before it can turn past the last page.
    if (board.IsRingComplete()) board = {.page = board.page + 1};
    const int star = board.StarAt(board.count_star + 1);
    board.Link(star);
    player.Click(Join("obj_", challenge.stem, "_part_", board.page, "_star_", star));
  }
}

// There are too many positions to search, so it goes back to the start and plays the shortest way from there.
void SolveCupboardLock(Player& player, const Challenge& challenge) {
  if (SavedBoard<CupboardBoard>(player, challenge).state != CupboardBoard::FIELD_START) {
    player.Click("obj_int_button_reset_impl");
  }
  // These 24 presses are right only from FIELD_START, which is why any other state is reset first.
  for (const char* way :
       {"up",   "up",   "up",   "up",   "right", "left",  "left", "right", "up",    "up",   "right", "up",
        "left", "left", "down", "left", "up",    "right", "up",   "right", "right", "down", "down",  "left"}) {
    player.Click(Join("spr_", challenge.stem, "_button_", way));
  }
}

// An attempt that is under way may be wrong already; it is played out, and then the block starts over.
void SolveDuel(Player& player, const Challenge& challenge) {
  for (bool won = false; !won;) {
    DuelBoard board = SavedBoard<DuelBoard>(player, challenge);
    for (int point = 1; point <= board.Points(); ++point) {
      if (board.IsClicked(point)) continue;
      // The click is noted in the copy as well, so that IsWin can judge the finished block. If
      // points 1 and 3 of five were clicked before, the rest follow as 2, 4 and 5; a fresh block
      // is clicked in rising order.
      board.mass_click.push_back(point);
      player.Click(Join("spr_", challenge.stem, "_block_", board.Block(), "_point_", point));
    }
    // A block that is lost, or won but not the last, leads to another round, which reads the saved
    // board again.
    won = board.Block() == DuelBoard::BLOCKS && board.IsWin();
  }
}

}  // namespace playtest
