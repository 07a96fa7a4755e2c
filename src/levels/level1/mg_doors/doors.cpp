/*
 * Shows the two stages of the hall door's lock and keeps the board in step with them. Presses
 * bound in Build start locked animations; a turn of the ring or of a chip reaches the board in the
 * callback, while a pushed element is marked before its slide and stored after it. Once the ring
 * is empty its panel slides away and the chips are scrambled, and turning them all home wins. Draw
 * can set up either stage from the board alone.
 */
#include "levels/level1/mg_doors/doors.h"

#include "platform/random.h"
#include "shared/audio.h"
#include "shared/glow.h"

namespace level1 {
namespace {

using namespace kit;
using Board = DoorsBoard;
using Direction = Board::Direction;

// Twelve of these steps make a full circle (12 x 0.523599 is about 6.2832), one step for each
// slot.
constexpr double RING_STEP = 0.523599;
constexpr double CHIP_STEP = 1.05;
constexpr double MOVE_TIME = 0.3;
constexpr Vec2 PANEL_ASIDE{693, 0};
constexpr double PANEL_TIME = 1.5;

}  // namespace

Doors::Doors(Level& level, Ending ending)
    : Puzzle(level, {.name = "doors",
                     .ending = ending,
                     .chapter = "level1",
                     .exit_room = "rm_entrancehall",
                     .reopens_zone = true}) {}

void Doors::Build() {
  const auto bind_button = [this](const Obj& button, Direction direction) {
    Bind(button, button, [this, direction] {
      audio().PlaySfx("common/audio/level1/aud_clk_button1");
      TurnRing(direction);
    });
  };
  bind_button(obj("spr_doors_rotate_left_add_button"), Direction::Left);
  bind_button(obj("spr_doors_rotate_right_add_button"), Direction::Right);

  for (int element = 1; element <= Board::ELEMENTS; ++element) {
    // Has to be read before an element is moved to the panel, since Draw puts the unplaced ones
    // back on these seats.
    seats_[element - 1] = {Element(element).pos(), Element(element).ang()};
    Bind(Element(element), Element(element, "_focus"), [this, element] { PushElement(element); });
  }
  for (int chip = 1; chip <= Board::CHIPS; ++chip) {
    const Obj highlight = obj("spr_doors_radd_button_").CloneWithoutChildren(Join(chip), Chip(chip));
    Bind(Chip(chip), highlight, [this, chip] { TurnChip(chip); });
  }
}

// Only the replay lights up what is under the pointer.
void Doors::Bind(const Obj& object, const Obj& highlight, Callback press) {
  object.OnPress(std::move(press));
  if (!is_replay()) return;
  const auto hover = [this, highlight](bool over) { common_impl::HoverGlow(platform().cursors(), highlight, over); };
  object.OnHover([hover] { hover(true); }, [hover] { hover(false); });
}

void Doors::Draw() {
  const Obj panel = obj("obj_doors_mg_first"), ring = obj("obj_doors_elements");
  panel.SetPos(board_.win_first ? PANEL_ASIDE : Vec2{}).SetInput(!board_.win_first);
  // Negative because a step to the right lowers the angle: pos 3 gives about -1.571. TurnRing
  // subtracts its step in the same way.
  ring.SetAng(-board_.pos * RING_STEP);
  for (int element = 1; element <= Board::ELEMENTS; ++element) {
    const bool placed = board_.placed[element - 1];
    const Seat seat = placed ? Seat{Hole(element).pos(), Hole(element).ang()} : seats_[element - 1];
    Element(element).AttachTo(placed ? panel : ring).SetPos(seat.pos).SetAng(seat.ang).SetInput(!placed);
  }

  obj("obj_doors_mg_second").SetAlp(board_.win_first ? 1 : 0).SetInput(board_.win_first);
  for (int chip = 1; chip <= Board::CHIPS; ++chip) Chip(chip).SetAng((board_.chips[chip - 1] - 1) * CHIP_STEP);
}

// In the story the second stage starts over by itself.
void Doors::Reset() {
  if (is_replay() || !board_.win_first) return Restart();
  Scramble();
  Store();
  Draw();
}

// Each stage is skipped by itself.
void Doors::Skip() {
  if (board_.win_first) return Win();
  board_.placed.fill(true);
  Store();
  Draw();
  OpenSecondStageIfDue();
}

void Doors::TurnRing(Direction direction) {
  const Obj ring = obj("obj_doors_elements");
  const double ang = ring.ang() - static_cast<int>(direction) * RING_STEP;
  RunLocked({Sound("common/audio/level1/aud_metal_wheel_movement"),
             Animate(ring.name(), Prop::Ang, {{0, ring.ang()}, {MOVE_TIME, ang}})},
            [this, direction] {
              board_.Turn(direction);
              Store();
            });
}

void Doors::TurnRingAtRandom() { TurnRing(platform().random().Int(0, 1) == 0 ? Direction::Left : Direction::Right); }

void Doors::PushElement(int element) {
  // The hole that the piece faces now, which is its own only when the push places it.
  const Obj piece = Element(element), hole = Hole(board_.SlotOf(element));
  switch (board_.PushElement(element)) {
    case Board::Push::Placed: {
      // Measured against the panel before the piece changes parent, so that the slide starts where
      // the piece was on the ring.
      const Vec2 from = piece.PosIn(hole.parent());
      piece.AttachTo(hole.parent()).SetAng(hole.ang()).SetInput(false);
      return RunLocked(
          {Sound("common/audio/level1/aud_slide_metal_tin"), Move(piece.name(), from, hole.pos(), MOVE_TIME)}, [this] {
            Store();
            OpenSecondStageIfDue();
          });
    }
    // The piece goes to the wrong hole and back to its seat, and only then does the ring turn one
    // step at random.
    case Board::Push::Bounced:
      return RunLocked(
          {Sound("common/audio/level1/aud_slide_metal_tin1"),
           Animate(piece.name(), PropXy::Pos,
                   {{0, piece.pos()}, {MOVE_TIME, hole.PosIn(piece.parent())}, {2 * MOVE_TIME, piece.pos()}})},
          [this] { TurnRingAtRandom(); });
    case Board::Push::Blocked:
      return TurnRingAtRandom();
  }
}

// Open calls this too, so a board stored with an empty ring but without win_first still goes on to
// the second stage.
void Doors::OpenSecondStageIfDue() {
  if (board_.win_first || !board_.IsRingEmpty()) return;
  RunLocked(
      {Sound("common/audio/level1/aud_disk_slide"), Move(Name("obj_doors_mg_first"), {}, PANEL_ASIDE, PANEL_TIME)},
      [this] {
        // Has to come before Scramble: Solved is false without win_first, so the loop there would
        // accept chips that all happen to be home.
        board_.win_first = true;
        Scramble();
        Store();
        Draw();
      });
}

void Doors::Scramble() {
  do {
    for (int& state : board_.chips) state = platform().random().Int(1, Board::CHIP_STATES);
  } while (board_.Solved());
}

// A chip in state 6 turns onwards from 5.25 to 6.3, about a full circle, while the board wraps to
// state 1, which Draw shows as angle 0.
void Doors::TurnChip(int chip) {
  const int state = board_.chips[chip - 1];
  RunLocked({Sound("common/audio/level1/aud_chip_turn"),
             Animate(Chip(chip).name(), Prop::Ang, {{0, (state - 1) * CHIP_STEP}, {MOVE_TIME, state * CHIP_STEP}})},
            [this, chip] {
              board_.TurnChip(chip);
              Store();
              if (board_.Solved()) Win();
            });
}

}  // namespace level1
