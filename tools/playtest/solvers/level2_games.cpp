/*
 * Wins chapter 2's games by clicking. The bomb gets a fixed layout of tiles, the wall and the
 * pursuit follow a path searched on copies of the saved board, and the vases are played in single
 * steps handed to PlaySearch. The first three plan from a loaded board and do not reload it
 * between their clicks, so the board's rules have to foretell what each click does.
 */
#include "playtest/solvers/level2_games.h"

#include "levels/level2/mg_bomb/rules.h"
#include "levels/level2/mg_pursue/rules.h"
#include "levels/level2/mg_wall/rules.h"
#include "playtest/solvers/saved_board.h"
#include "playtest/solvers/searches.h"
#include "playtest/solvers/shortest_path.h"

namespace playtest {

using level2::BombBoard, level2::PursueBoard, level2::WallBoard;

void SolveBomb(Player& player, const Challenge& challenge) {
  struct Placing {
    BombBoard::Cell cell;
    int tile;
  };
  constexpr Placing WIRE[] = {{{4, 1}, 16}, {{4, 2}, 17}, {{3, 2}, 12}, {{3, 3}, 8},
                              {{2, 3}, 3},  {{2, 4}, 9},  {{2, 5}, 10}};
  constexpr int TIME_NEEDED = 20;

  const auto press = [&](int tile) { player.Click(Join("obj_", challenge.stem, "_element_", tile)); };
  // With 12 left, say, this waits until the saved time reads above 20; with exactly 20 it goes
  // ahead.
  if (SavedBoard<BombBoard>(player, challenge).time < TIME_NEEDED) {
    player.WaitUntil("the bomb to start over",
                     [&] { return SavedBoard<BombBoard>(player, challenge).time > TIME_NEEDED; });
  }
  // Loaded only after the wait, as the board may have changed meanwhile.
  BombBoard board = SavedBoard<BombBoard>(player, challenge);
  // The presses below come in pairs, so a tile still held as first is pressed beforehand.
  if (board.first != BombBoard::NONE) press(board.first);
  for (const auto [cell, tile] : WIRE) {
    if (board.Solved() || board.TileAt(cell) == tile) continue;
    press(tile);
    // The partner is the tile now lying in the wanted cell: if 5 lies in {4, 1}, the presses are
    // 16, then 5. It must be looked up before Swap changes the copy.
    press(board.TileAt(cell));
    board.Swap(tile, board.TileAt(cell));
  }
}

void SolveWall(Player& player, const Challenge& challenge) {
  const auto expand = [](const WallBoard& at, auto reach) {
    for (int ring = 1; ring <= WallBoard::RINGS; ++ring) {
      WallBoard next = at;
      next.Turn(ring);
      reach(ring, next);
    }
  };
  const auto key = [](const WallBoard& at) { return std::pair(at.level, at.current_ang); };
  for (const int ring : ShortestPath<int>(SavedBoard<WallBoard>(player, challenge), expand, key)) {
    player.Click(Join("spr_", challenge.stem, "_circle_", ring));
  }
}

// One false step loses the chase, so the way to win may lead through running out of moves.
void SolvePursue(Player& player, const Challenge& challenge) {
  const auto expand = [](const PursueBoard& at, auto reach) {
    for (const int point : PursueBoard::LinksOf(at.pos)) {
      PursueBoard next = at;
      next.Move(point);
      // A losing move leads on to a fresh board instead of a dead end, so the path can continue
      // after the loss.
      reach(point, next.Lost() ? PursueBoard{} : next);
    }
  };
  // The position alone would not do: the same point with another turn or other visited points is a
  // different situation.
  const auto key = [](const PursueBoard& at) { return std::tuple(at.pos, at.turn, at.visited); };
  for (const int point : ShortestPath<int>(SavedBoard<PursueBoard>(player, challenge), expand, key)) {
    player.Click(Join("obj_", challenge.stem, "_", point));
  }
}

// Each call of the step makes at most one handle click and returns true if it did something, so
// the vases are looked at afresh before the next. Hints are followed first.
void SolveVases(Player& player, const Challenge& search) {
  PlaySearch(player, search, [&] {
    if (FollowHintChain(player)) return true;
    for (const int vase : {1, 2, 3}) {
      const std::string handle = Join("obj_", search.stem, "_clk_", vase);
      for (const int face : {1, 2}) {
        const Obj motifs = player.obj(Join("obj_", search.stem, "_", vase, "_stor_", face));
        const auto is_motif = [](const Obj& child) { return child.name().starts_with("spr_vase_"); };
        // Skips a face that already takes input, one with no motif left on it, and a vase whose
        // handle is out of reach.
        if (motifs.input() || std::ranges::none_of(motifs.children(), is_motif) || !player.CanReach(handle)) continue;
        player.Click(handle);
        return true;
      }
    }
    return false;
  });
}

}  // namespace playtest
