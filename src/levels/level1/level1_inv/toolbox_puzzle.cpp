/*
 * Turns flicks of the pointer into moves of one cell and plays their results. The board object
 * judges each attempt and holds the positions, while this class animates pieces and barriers to
 * match, and Draw places both straight from the board. DragDrop reduces a drag to one direction
 * and passes it to Move. A slide that solves the board leads on to OpenTheBox, which declares the
 * win after its animation.
 */
#include "levels/level1/level1_inv/toolbox_puzzle.h"

#include <cmath>
#include <numbers>

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/pointer_input.h"

namespace level1 {

using namespace kit;

namespace {

using Cell = ToolboxBoard::Cell;
using Outcome = ToolboxBoard::Outcome;

constexpr double MOVE_TIME = 0.6;
constexpr double BUMP_GAP = 40;  // how far short of its target a refused piece turns back
constexpr double QUARTER_TURN = std::numbers::pi / 2;
// In radians, 25 degrees, for a barrier whose piece finds the next cell occupied. Other refusals
// use the larger shake, 45 degrees.
constexpr double SMALL_SHAKE = 0.436332;
constexpr double LARGE_SHAKE = 0.785398;
// Indexed by turn minus one, so a turn must lie in 1 to 4. Each further turn takes a quarter off
// the angle, from pi/2 through 0 and -pi/2 to pi, which is the same direction as -pi.
constexpr double ANGLE_OF_TURN[] = {QUARTER_TURN, 0, -QUARTER_TURN, 2 * QUARTER_TURN};

std::string Piece(int number) { return Join("spr_toolbox_mmg_obj_", number); }
std::string Barrier(int number) { return Join("spr_toolbox_mmg_over_", number); }

// A diagonal counts as vertical, and no movement as down.
Cell StepAlong(Vec2 flick) {
  // The larger part of the flick wins: {30, -10} gives one column to the right, and {10, -30}
  // gives one row up.
  if (std::abs(flick.x) > std::abs(flick.y)) return {0, flick.x < 0 ? -1 : 1};
  return {flick.y < 0 ? -1 : 1, 0};
}

}  // namespace

ToolboxPuzzle::ToolboxPuzzle(Level& level)
    : Puzzle(level, {.name = "toolbox", .playable = "use_disk", .hint_at = "spr_toolbox_mmg_obj_1"}) {}

void ToolboxPuzzle::Build() {
  // The drag is stopped as soon as it moves, so a piece does not travel with the pointer. Only the
  // start point is kept, and the drop measures the flick from it.
  for (int piece = 1; piece <= ToolboxBoard::PIECES; ++piece) {
    obj(Piece(piece))
        .SetDrag(true)
        .SetRealDrag(true)
        .On(Trigger::DragStart, [this] { start_coords_ = platform().pointer().zoomed_position(); })
        .On(Trigger::DragStep, [this] { platform().pointer().StopDrag(); })
        .On(Trigger::Drop, [this, piece] { DragDrop(piece); });
    place().BindHover(Piece(piece), platform::Cursor::Hand);
  }
}

void ToolboxPuzzle::Draw() {
  for (int piece = 1; piece <= ToolboxBoard::PIECES; ++piece) obj(Piece(piece)).SetPos(Centre(board_.CellOf(piece)));
  for (int barrier = 1; barrier <= ToolboxBoard::BARRIERS; ++barrier) {
    obj(Barrier(barrier)).SetAng(ANGLE_OF_TURN[board_.TurnOf(barrier) - 1]);
  }
}

void ToolboxPuzzle::DragDrop(int piece) {
  // Comes before the early return, so a piece shifted by the drag goes back to its cell even when
  // no move follows.
  obj(Piece(piece)).SetPos(Centre(board_.CellOf(piece)));
  // Solved is asked as well as IsWon, because the win is declared only after the box has opened.
  if (board_.Solved() || IsWon()) return;
  Move(piece, StepAlong(platform().pointer().zoomed_position() - start_coords_));
}

void ToolboxPuzzle::Move(int piece, Cell step) {
  // Read before the attempt, since a successful one changes the piece's cell on the board.
  const Cell cell = board_.CellOf(piece);
  const ToolboxBoard::Attempt attempt = board_.Move(piece, step);
  // Leaves without sound or lock, and before a position is looked up for the target cell.
  if (attempt.outcome == Outcome::OffRoute) return;

  const Vec2 from = Centre(cell);
  const Vec2 to = Centre(cell + step);
  if (attempt.outcome != Outcome::Slid) {
    // A piece that meets another with no barrier between them leaves the way it went in the trace.
    if (!attempt.barrier) {
      platform().log().Write("dir");
      platform().log().Write(Join(step.row));
      platform().log().Write(Join(step.column));
    }
    // Falls short of the target on the axis of the move: going right from x 0 to x 100, the piece
    // turns back at 60.
    const Vec2 turning_point = to - Vec2{step.column * BUMP_GAP, step.row * BUMP_GAP};
    return RunLocked(
        {Sound("common/audio/level1/aud_wrong_slide"), PushBarrier(attempt),
         Animate(Piece(piece), PropXy::Pos, {{0, from}, {MOVE_TIME / 2, turning_point}, {MOVE_TIME, from}})});
  }
  // The board has already changed, so the move is stored before the slide plays. Refused moves
  // have returned above and store nothing.
  Store();
  RunLocked(
      {Sound(attempt.barrier ? "common/audio/level1/aud_mech_movement_tin" : "common/audio/level1/aud_metal_slide"),
       PushBarrier(attempt), kit::Move(Piece(piece), from, to, MOVE_TIME)},
      [this] {
        // Asked only after the slide, so the last piece is seen to arrive before the board fades.
        if (board_.Solved()) OpenTheBox();
      });
}

// Turns or shakes the barrier while the piece moves.
Step ToolboxPuzzle::PushBarrier(const ToolboxBoard::Attempt& attempt) const {
  // Barrier 0 means none is involved, and the empty step lets Move list its steps the same way in
  // either case.
  if (!attempt.barrier) return InOrder({});
  // The keys start from the barrier's present angle. At rest 0 with a rotate of 1, a slide ends at
  // -pi/2, while a refused push swings out by the shake and is back at 0 by MOVE_TIME.
  const double rest = obj(Barrier(attempt.barrier)).ang();
  const auto pushed_by = [&](double angle) { return rest - attempt.rotate * angle; };
  const double shake = attempt.outcome == Outcome::Occupied ? SMALL_SHAKE : LARGE_SHAKE;
  const auto keys = attempt.outcome == Outcome::Slid
                        ? std::vector<Key>{{0, rest}, {MOVE_TIME, pushed_by(QUARTER_TURN)}}
                        : std::vector<Key>{{0, rest}, {MOVE_TIME / 2, pushed_by(shake)}, {MOVE_TIME, rest}};
  return Meanwhile({Animate(Barrier(attempt.barrier), Prop::Ang, keys)});
}

void ToolboxPuzzle::OpenTheBox() {
  RunLocked({Together({FadeOut("obj_toolbox_mmg"), FadeOut("spr_toolbox_amulet")}),
             Sound("common/audio/level1/aud_toolbox_open"), Play("anm_toolbox_open_box"),
             Sound("common/audio/levelext/aud_mg_art_win")},
            [this] { Win(); });
}

Vec2 ToolboxPuzzle::Centre(Cell cell) const {
  // The scene names these objects by column and then row, the reverse of Cell: row 2, column 3 is
  // obj_toolbox_mmg_pos_3_2.
  return obj(Join("obj_toolbox_mmg_pos_", cell.column, "_", cell.row)).pos();
}

}  // namespace level1
