/*
 * Solves two zone puzzles from their saved boards. Each board is loaded once; SolveGlobe then
 * repeats its own moves on the local copy to know where the game stands.
 */
#include "playtest/solvers/level1_zones.h"

#include "levels/level1/rm_study/globe_rules.h"
#include "levels/level1/rm_yard/thicket_rules.h"

namespace playtest {
namespace {

template <class Board>
Board SavedBoard(Player& player, const Challenge& challenge) {
  // With nothing saved yet, the puzzle is taken to be in its starting position.
  return player.read_state().current_slot().flags.at(challenge.win_flag()).Load<Board>().value_or(Board{});
}

}  // namespace

void SolveThicket(Player& player, const Challenge& challenge) {
  const auto board = SavedBoard<level1::ThicketBoard>(player, challenge);
  for (const int branch : level1::ThicketBoard::ORDER) {
    if (!board.IsLit(branch)) player.Click(Join("obj_thicket_mmg_branch_", branch, "_1_clk"));
  }
}

void SolveGlobe(Player& player, const Challenge& challenge) {
  auto board = SavedBoard<level1::GlobeBoard>(player, challenge);
  for (const auto& window : level1::GlobeBoard::WINDOWS) {
    if (board.removed[window.star - 1]) continue;
    for (; board.side != window.side; board.Turn()) player.Click("obj_starglobe_mmg_click_globe");
    // Aims at the middle of the window: for one from 10 to 20 with the slider at 5, the drag goes
    // 15 - 5 = 10 sideways.
    const double middle = (window.from + window.to) / 2;
    // The sideways move alone might be too short to count as a drag.
    player.Drag("obj_starglobe_mmg_element_drag", Vec2{middle - board.slider_x, 40});
    player.Click("obj_starglobe_mmg_element_clk");
    // The next window's drag is measured from here, so the copy must follow the slider.
    board.slider_x = middle;
    board.Prick();
  }
}

}  // namespace playtest
