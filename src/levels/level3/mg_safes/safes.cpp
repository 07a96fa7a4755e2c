/*
 * Lets the player drag chips between twelve linked cells and a tray of twelve slots. A press lifts
 * the chip off the board, the drop writes it into one place, and only when the landing move has
 * ended are the lights worked out and the board won or stored. The board holds the truth and the
 * scene follows it, with a resting chip hung under its cell or slot. prev_cell_ carries the origin
 * from press to drop, and chimed_ holds the chime to one for each drop.
 */
#include "levels/level3/mg_safes/safes.h"

#include <utility>

#include "shared/glow.h"

namespace level3 {
namespace {

using namespace kit;
using Board = SafesBoard;
using common_impl::FadeGlow, common_impl::HoverGlow;
using platform::Cursor;

constexpr double LANDING_DEPTH = 2;
// Skip waits FADE and then SKIP_TIME - FADE, so this is its whole length and must not be less than
// FADE.
constexpr double SKIP_TIME = 0.9;
// Below this the info panel goes beside the chip, to keep clear of the interface.
constexpr double LOW_CHIP_Y = 510;

std::string MiniPicture(int chip) { return Join("assets/levels/level3/mg_safes/layers/mini", chip); }

// Changes the parent, but not the place on screen.
void HandOver(const Obj& chip, const Obj& parent) { chip.SetPos(chip.PosIn(parent)).AttachTo(parent); }

}  // namespace

Safes::Safes(Level& level, Ending ending)
    : Puzzle(level, {.name = "safes",
                     .ending = ending,
                     .chapter = "level3",
                     .exit_room = "rm_basement",
                     .reopens_zone = true,
                     .music = ending == Ending::Story}) {}

void Safes::Build() {
  for (int chip = 1; chip <= Board::COUNT; ++chip) {
    Chip(chip)
        .SetDrag(true)
        .SetRealDrag(true)
        .OnPress([this, chip] { ItemStartDrag(chip); })
        .OnHover([this, chip] { ShowInfo(chip); }, [this, chip] { HideInfo(chip); })
        .On(Trigger::DragStep, [this] { platform().cursors().Set(Cursor::Hand); })
        .On(Trigger::Drop, [this, chip] { ItemDrop(chip); });
  }
  Run({Flicker("spr_safes_light_add")});
}

void Safes::Draw() {
  // Places count from 1 and the arrays from 0. A zero is an empty place, so no chip is looked up
  // for it.
  for (int k = 1; k <= Board::COUNT; ++k) {
    if (const int chip = board_.state[k - 1]) Chip(chip).AttachTo(Cell(k)).SetPos({});
    if (const int chip = board_.base[k - 1]) Chip(chip).AttachTo(Slot(k)).SetPos({});
  }
  CheckAll();
}

void Safes::CheckAll() {
  for (int cell = 1; cell <= Board::COUNT; ++cell) {
    const bool lit = board_.IsLit(cell);
    Light(cell).SetAlp(lit ? 1 : 0);
    // The exchange comes last, so only a lit cell outside a replay uses up the chime. With cells 3
    // and 7 lit, 3 sounds and 7 finds the flag already set.
    if (lit && !is_replay() && !std::exchange(chimed_, true)) Run({Sound("common/audio/level1/aud_chip_shines")});
  }
}

void Safes::Reset() {
  chimed_ = false;
  Restart();
}

void Safes::Won() { Run({Sound("common/audio/aud_mg_win")}); }

void Safes::ShowInfo(int chip) {
  obj("spr_safes_info_right").SetRes(MiniPicture(Board::Friend(chip)));
  obj("spr_safes_info_wrong").SetRes(MiniPicture(Board::Foe(chip)));
  const Vec2 at = Chip(chip).PosIn(obj("mg_safes"));
  // A chip at (400, 520) puts the panel at (530, 570); one at (400, 510) is not past the limit and
  // puts it at (500, 610).
  FadeGlow(obj("obj_safes_info").SetPos(at + (at.y > LOW_CHIP_Y ? Vec2{130, 50} : Vec2{100, 100})), true);
  HoverGlow(platform().cursors(), Highlight(chip), true);
}

void Safes::HideInfo(int chip) {
  FadeGlow(obj("obj_safes_info"), false);
  HoverGlow(platform().cursors(), Highlight(chip), false);
}

void Safes::ItemStartDrag(int chip) {
  // Must be read before Lift, which takes the chip off the board and with it the answer.
  prev_cell_ = board_.CellOf(chip);
  if (prev_cell_ != 0) Light(prev_cell_).SetAlp(0);
  board_.Lift(chip);
  HideInfo(chip);
  HandOver(Chip(chip).SetInput(false), obj("obj_safes_top"));
}

void Safes::ItemDrop(int chip) {
  if (!is_replay()) Run({Sound("common/audio/level1/aud_chips_turn")});
  chimed_ = false;
  platform().cursors().Set(Cursor::Default);
  const Obj home = PutDown(chip).SetPosZ(LANDING_DEPTH);
  HandOver(Chip(chip).SetInput(true), home);
  // HandOver has kept the chip where it was let go, so its position in the new parent is the start
  // of the glide to that parent's origin.
  RunLocked({Move(Chip(chip).name(), Chip(chip).pos(), {}, FADE, Ease::InOut)}, [this, home] {
    home.SetPosZ(0);
    CheckAll();
    board_.Solved() ? Win() : Store();
  });
}

// Puts the chip into the free cell or slot under it, or else back, and gives that place.
Obj Safes::PutDown(int chip) {
  const auto to_cell = [&](int cell) {
    board_.state[cell - 1] = chip;
    return Cell(cell);
  };
  const auto to_slot = [&](int slot) {
    board_.base[slot - 1] = chip;
    return Slot(slot);
  };
  // Cell k is tried before slot k, and the lowest k wins: a chip over free cell 4 and free slot 2
  // goes to slot 2. Occupied places are passed over, so chips never swap.
  for (int k = 1; k <= Board::COUNT; ++k) {
    if (board_.state[k - 1] == Board::EMPTY && Chip(chip).DropsOn(Cell(k))) return to_cell(k);
    if (board_.base[k - 1] == Board::EMPTY && Chip(chip).DropsOn(Slot(k))) return to_slot(k);
  }
  // A chip from the tray finds a free slot for certain, because its lift has just emptied one.
  return prev_cell_ != 0 ? to_cell(prev_cell_) : to_slot(board_.FirstFreeSlot());
}

// The chips change places while they are faded out.
void Safes::Skip() {
  // The board is solved at once, but the scene shows it only when Draw runs after FADE, the moment
  // at which the chips reach zero alpha. The tray is emptied because the solution uses all twelve
  // chips.
  board_ = {.state = Board::SOLUTION, .base = {}};
  for (int chip = 1; chip <= Board::COUNT; ++chip) {
    Chip(chip).Animate(Prop::Alp, {{0, 1}, {FADE, 0, Ease::InOut}, {2 * FADE, 1, Ease::InOut}});
  }
  RunLocked({Wait("tmr_safes_anim", FADE), Call([this] { Draw(); }), Wait("tmr_safes_anim", SKIP_TIME - FADE)},
            [this] { Win(); });
}

}  // namespace level3
