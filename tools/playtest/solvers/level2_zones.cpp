/*
 * Plays two puzzles of movable pieces by changing a copy of the saved board and the screen in
 * step. The copy's rules decide which moves are made. The navigator is won with direct and random
 * moves, the keys case with a shortest path for one group of cells after another.
 */
#include "playtest/solvers/level2_zones.h"

#include <random>

#include "levels/level2/level2_inv/keys_case_rules.h"
#include "levels/level2/rm_parking/navigator_rules.h"
#include "platform/pointer_input.h"
#include "playtest/solvers/shortest_path.h"

namespace playtest {
namespace {

using level2::KeysCaseBoard, level2::NavigatorBoard;

// The keys case with only the tiles of a few cells told apart.
struct Stretch {
  KeysCaseBoard board;
  const std::vector<int>* cells;

  bool Solved() const {
    return std::ranges::all_of(*cells, [this](int cell) { return board.IsRight(cell); });
  }
  // For cells 3 and 4 the key is three numbers: the gap's cell, then where the two tiles that
  // belong there are now. Boards that differ only in other tiles count as one, which keeps the
  // search small.
  std::vector<int> Key() const {
    std::vector<int> key = {board.CellOf(KeysCaseBoard::GAP)};
    for (const int cell : *cells) key.push_back(board.CellOf(KeysCaseBoard::GOAL[cell - 1]));
    return key;
  }
};

}  // namespace

// Brings home whichever piece can get there, and otherwise moves one aside at random.
void SolveNavigator(Player& player, const Challenge& challenge) {
  constexpr int MOST_TRIES = 10000;
  auto board = SavedBoard<NavigatorBoard>(player, challenge);
  // Place is asked before the pointer moves, so a refused move never reaches the screen.
  const auto move = [&](int piece, NavigatorBoard::Cell to) {
    if (board.AnchorOf(piece) == to || !board.Place(piece, to)) return false;
    player.Press(Join("spr_quadbike_mmg_part_", piece, "_1"));
    // The pointer may hold the piece away from its origin. Adding this offset to the cell's
    // position brings the origin there, not the pointer.
    const Vec2 grip =
        player.platform().pointer().zoomed_position() - player.obj(Join("spr_quadbike_mmg_part_", piece)).ScreenPos();
    player.MoveTo(player.obj(Join("obj_quadbike_mmg_cell_", to.row, "_", to.column)).ScreenPos() + grip);
    player.Release();
    return true;
  };
  std::minstd_rand random;
  const auto up_to = [&](int most) { return static_cast<int>(random() % most) + 1; };
  for (int tries = 0; !board.Solved(); ++tries) {
    if (tries == MOST_TRIES) throw PlayError("expected room to move the navigator's pieces");
    bool moved = false;
    for (int piece = 1; piece <= NavigatorBoard::PIECES; ++piece) moved |= move(piece, NavigatorBoard::GOAL[piece - 1]);
    const int piece = up_to(NavigatorBoard::PIECES);
    // A piece that has just come home may have cleared the way for another, so the homes are tried
    // again before anything moves at random. A piece at home is not moved aside.
    if (moved || board.AnchorOf(piece) == NavigatorBoard::GOAL[piece - 1]) continue;
    move(piece, {up_to(NavigatorBoard::ROWS), up_to(NavigatorBoard::COLUMNS)});
  }
}

// Fills the ring a stretch at a time. The cells that are left always close into a loop through the centre.
void SolveKeysCase(Player& player, const Challenge& challenge) {
  const std::vector<int> stretches[] = {{12, 1, 2}, {3, 4}, {5, 6}, {7, 8, 9, 10, 11}};
  auto board = SavedBoard<KeysCaseBoard>(player, challenge);
  std::vector<int> loose(board.position.begin(), board.position.end());
  std::erase(loose, KeysCaseBoard::GAP);
  const auto expand = [&loose](const Stretch& from, auto reach) {
    for (const int tile : loose) {
      if (Stretch next = from; next.board.Slide(tile)) reach(tile, next);
    }
  };
  for (const std::vector<int>& cells : stretches) {
    for (const int tile : ShortestPath<int>(Stretch{board, &cells}, expand, std::mem_fn(&Stretch::Key))) {
      player.Click(Join("spr_keyscase_", tile));
      board.Slide(tile);
    }
    // Tiles that are home leave the list, so the later searches cannot slide them away again.
    for (const int cell : cells) std::erase(loose, KeysCaseBoard::GOAL[cell - 1]);
  }
}

}  // namespace playtest
