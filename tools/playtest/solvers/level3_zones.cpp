/*
 * Wins three puzzles by pressing parts on the screen and repeating each press on a local copy of
 * the saved board. The copy tells which press comes next, so the two must not drift apart. A
 * puzzle may be taken up halfway, with a chip already chosen or some arrows already entered.
 */
#include "playtest/solvers/level3_zones.h"

#include "levels/level3/rm_infrontoflaboratory/truck_rules.h"
#include "levels/level3/rm_yard_3/duct_rules.h"
#include "levels/level3/rm_yard_3/fire_rules.h"
#include "playtest/solvers/saved_board.h"

namespace playtest {

using level3::DuctBoard, level3::FireBoard, level3::TruckBoard;

void SolveTruck(Player& player, const Challenge& challenge) {
  auto board = SavedBoard<TruckBoard>(player, challenge);
  const auto press = [&](int chip) {
    player.Click(Join("spr_truck_3_mmg_chip_", chip));
    board.PressChip(chip);
  };
  // A chip chosen earlier is pressed again first, so that the presses below start as fresh pairs.
  if (board.first != 0) press(board.first);
  for (int place = 0; place < TruckBoard::CHIPS; ++place) {
    const int chip = TruckBoard::TARGET[place];
    // Each pair of presses swaps the chip with its left neighbour: from place 3 to place 0 takes
    // three pairs. Places to the left are already right, so the chip can only be here or further
    // right.
    while (board.PlaceOf(chip) > place) {
      press(chip);
      press(board.array[board.PlaceOf(chip) - 1]);
    }
  }
}

void SolveFireDiscs(Player& player, const Challenge& challenge) {
  auto board = SavedBoard<FireBoard>(player, challenge);
  // One turn a round, for the first disc that differs from the current stage's target. The search
  // stops at the last disc without comparing it: if the others match and the board is unsolved,
  // that is the one to turn.
  while (!board.Solved()) {
    int disc = 1;
    while (disc < FireBoard::DISCS && board.Segments(disc) == FireBoard::TARGETS[board.passed][disc - 1]) ++disc;
    player.Click(Join("spr_firepoint_light_add_button_", disc));
    board.Turn(disc);
  }
}

void SolveDuct(Player& player, const Challenge& challenge) {
  constexpr const char* BUTTONS[] = {"spr_ventilation_mmg_left", "spr_ventilation_mmg_up", "spr_ventilation_mmg_right",
                                     "spr_ventilation_mmg_down"};
  // A program that starts wrongly is filled up and walked, which empties it.
  for (auto board = SavedBoard<DuctBoard>(player, challenge);; board = {}) {
    while (!board.Full()) {
      const int direction = DuctBoard::WINNING[board.Filled()];
      player.Click(BUTTONS[direction - 1]);
      board.AddArrow(direction);
    }
    player.Click("spr_ventilation_mmg_ok");
    if (board.states == DuctBoard::WINNING) return;
  }
}

}  // namespace playtest
