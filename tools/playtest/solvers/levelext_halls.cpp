/*
 * Wins the puzzles and locks of the bonus chapter's halls. Most solvers load the saved state,
 * choose presses by its rules and repeat them on a local copy where later choices depend on it.
 * Puzzle boards must already be saved, while the two locks may start from nothing. The travelling
 * bag needs no state at all.
 */
#include "playtest/solvers/levelext_halls.h"

#include "levels/levelext/rm_centralhall_4/gears_rules.h"
#include "levels/levelext/rm_entrancehall_4/canteen_rules.h"
#include "levels/levelext/rm_entrancehall_4/sticks_rules.h"
#include "levels/levelext/rm_researchcenter/lock_rules.h"
#include "playtest/solvers/saved_board.h"
#include "playtest/solvers/shortest_path.h"

namespace playtest {

using namespace levelext;

namespace {

// A lock has nothing saved before its first press.
template <class Lock>
Lock SavedLock(Player& player, const Challenge& challenge) {
  // A missing entry, or one that does not load as this lock, gives a fresh lock, where SavedBoard
  // would throw.
  const ProgressEntry* entry = player.level().progress().Find(challenge.win_flag());
  return entry ? entry->Load<Lock>().value_or(Lock{}) : Lock{};
}

}  // namespace

void SolveCanteen(Player& player, const Challenge& challenge) {
  auto board = SavedBoard<CanteenBoard>(player, challenge);
  const auto press = [&](int tile) {
    player.Click(Join("spr_extensiontable_4_mmg_tile_", tile));
    board.Press(tile);
  };
  // A tile that is already chosen is pressed again first, so that the presses below pair up as
  // meant.
  if (board.flag != 0) press(board.flag);
  // Each pair of presses swaps the tile in this slot with the one that belongs here. With tiles 2,
  // 3, 1 and target 1, 2, 3, pressing 2 and 1 gives 1, 3, 2, and pressing 3 and 2 finishes it.
  // Slots already passed are not touched again.
  for (int slot = 0; slot < CanteenBoard::TILES; ++slot) {
    if (board.state[slot] == CanteenBoard::TARGET[slot]) continue;
    press(board.state[slot]);
    press(CanteenBoard::TARGET[slot]);
  }
}

void SolveShopWindow(Player& player, const Challenge& challenge) {
  const auto expand = [](const SticksBoard& board, auto reach) {
    for (int stick = 1; stick <= SticksBoard::STICKS; ++stick) {
      SticksBoard next = board;
      next.Press(stick);
      reach(stick, next);
    }
  };
  // Boards with equal `state` count as the same position, so a press that leads back to one
  // already seen is not followed further.
  const auto key = [](const SticksBoard& board) { return board.state; };
  for (const int stick : ShortestPath<int>(SavedBoard<SticksBoard>(player, challenge), expand, key)) {
    player.Click(Join("spr_horizontalshopwindow_mmg_stick_", stick));
  }
}

void SolveGears(Player& player, const Challenge& challenge) {
  auto board = SavedBoard<GearsBoard>(player, challenge);
  for (int place = 1; place <= GearsBoard::GEARS; ++place) {
    const int gear = GearsBoard::TARGET[place - 1];
    const std::string name = Join("spr_cage_4_gears_", gear);
    if (board.PlaceOf(gear) != place) player.Drag(name, Join("obj_cage_4_mmg_", place));
    // Put records the gear's place in the copy, so that PlaceOf is right for the gears that
    // follow. The gear is then clicked until its angle is 1, or not at all if it is 1 already.
    for (board.Put(gear, place); board.ang[gear - 1] != 1; board.Turn(gear)) player.Click(name);
  }
}

void SolveKeypad(Player& player, const Challenge& challenge) {
  auto keypad = SavedLock<Keypad>(player, challenge);
  const auto press = [&](int button) {
    player.Click(Join("obj_studyentrance_4_mmg_button_", button));
    keypad.Press(button);
  };
  // Only a full entry clears the keypad.
  for (int button = 1; keypad.array[0] != 0 && !keypad.Solved(); ++button) {
    if (!keypad.IsLit(button)) press(button);
  }
  for (const int button : Keypad::WIN_CODE) {
    if (!keypad.Solved()) press(button);
  }
}

void SolveButtonLock(Player& player, const Challenge& challenge) {
  const auto lock = SavedLock<ButtonLock>(player, challenge);
  for (const int button : ButtonLock::ORDER) {
    // Lit buttons are skipped: if the first two of ORDER are lit, the clicks start with the third.
    if (!lock.IsLit(button)) player.Click(Join("obj_doorblock_4_button_clk_", button));
  }
}

void SolveTravellingBag(Player& player, const Challenge& /*challenge*/) {
  for (const Obj& thing : player.obj("obj_armchair_4_mini_ho_objects").children()) player.Click(thing.name());
}

}  // namespace playtest
