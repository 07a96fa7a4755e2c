/*
 * Wins the sliding toolbox by searching from the saved board for a run of flicks, then dragging
 * the pieces in that order.
 */
#include "playtest/solvers/toolbox.h"

#include "levels/level1/level1_inv/toolbox_rules.h"
#include "playtest/solvers/saved_board.h"
#include "playtest/solvers/shortest_path.h"

namespace playtest {

void SolveToolbox(Player& player, const Challenge& challenge) {
  using level1::ToolboxBoard;
  constexpr double FLICK = 40;
  struct Flick {
    int piece;
    ToolboxBoard::Cell step;
  };
  const auto expand = [](const ToolboxBoard& board, auto reach) {
    // Pieces count from 1, as in the object names: piece 3 is dragged as "spr_toolbox_mmg_obj_3".
    for (int piece = 1; piece <= ToolboxBoard::PIECES; ++piece) {
      for (const ToolboxBoard::Cell step : {ToolboxBoard::Cell{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        ToolboxBoard next = board;
        // Move alters the copy, so a blocked try is dropped and board stays intact for the next
        // one.
        if (next.Move(piece, step).outcome == ToolboxBoard::Outcome::Slid) reach(Flick{piece, step}, next);
      }
    }
  };
  const auto start = SavedBoard<ToolboxBoard>(player, challenge);
  for (const Flick& flick : ShortestPath<Flick>(start, expand, [](const ToolboxBoard& board) { return board; })) {
    player.Drag(Join("spr_toolbox_mmg_obj_", flick.piece), Vec2{flick.step.column * FLICK, flick.step.row * FLICK});
  }
}

}  // namespace playtest
