/*
 * Lets the player drag the map pieces about and wins once they lie as the board's GOAL asks. A
 * press on a tile runs Lift, which moves the piece to a top layer and starts the drag; Carry ends
 * it at a border, and Drop asks the board for a new anchor. The board decides and the sprites
 * follow: Draw hangs each piece on the holder of its anchor cell.
 */
#include "levels/level2/rm_parking/navigator_puzzle.h"
#include "platform/platform.h"
#include "platform/pointer_input.h"

namespace level2 {

using namespace kit;

namespace {

using Cell = NavigatorBoard::Cell;

// Has to match the objects obj_quadbike_front_1 to obj_quadbike_front_4.
constexpr int BORDERS = 4;

std::string Piece(int piece) { return Join("spr_quadbike_mmg_part_", piece); }
std::string Holder(Cell cell) { return Join("obj_quadbike_mmg_field_", cell.row, "_", cell.column); }

}  // namespace

NavigatorPuzzle::NavigatorPuzzle(Level& level)
    : Puzzle(level, {.name = "navigate", .playable = "clk_bikebutton", .hint_at = "obj_quadbike_mmg"}) {}

// A piece is picked up by its tiles, so that the hollow of one never hides another.
void NavigatorPuzzle::Build() {
  for (int piece = 1; piece <= NavigatorBoard::PIECES; ++piece) {
    obj(Piece(piece))
        .SetRealDrag(true)
        .On(Trigger::DragStep, [this, piece] { Carry(piece); })
        .On(Trigger::Drop, [this, piece] { Drop(piece); });
    for (const Obj& tile : obj(Piece(piece)).children()) {
      if (!tile.input()) continue;
      tile.OnPress([this, piece] { Lift(piece); });
      place().BindHover(tile.name(), platform::Cursor::Hand);
    }
  }
}

void NavigatorPuzzle::Draw() {
  for (int piece = 1; piece <= NavigatorBoard::PIECES; ++piece) {
    obj(Piece(piece)).AttachTo(obj(Holder(board_.AnchorOf(piece)))).SetPos({});
  }
}

void NavigatorPuzzle::Lift(int piece) {
  const Obj lifted = obj(Piece(piece));
  const Obj top = obj("obj_quadbike_mmg_top");
  // The position is converted to the top layer's space while the piece still hangs on its holder,
  // so it doesn't jump when it changes parent.
  lifted.SetPos(lifted.PosIn(top)).AttachTo(top);
  platform().pointer().StartDrag(lifted);
}

void NavigatorPuzzle::Carry(int piece) {
  for (int border = 1; border <= BORDERS; ++border) {
    if (obj(Join("obj_quadbike_mmg_part_", piece, "_obj")).Overlaps(obj(Join("obj_quadbike_front_", border)))) {
      return platform().pointer().StopDrag();
    }
  }
}

// A piece that fits nowhere slides back to where it was lifted.
void NavigatorPuzzle::Drop(int piece) {
  if (PlaceUnderProbe(piece)) Store();
  const Obj dropped = obj(Piece(piece));
  // Read after the attempt to place the piece, so this is the new anchor on success and the old
  // one otherwise. The same slide serves both cases.
  const Vec2 anchor = obj(Holder(board_.AnchorOf(piece))).PosIn(dropped.parent());
  RunLocked({Sound("common/audio/level2/aud_piece_of_map_placing"),
             Move(Piece(piece), dropped.pos(), anchor, FADE, Ease::InOut)},
            [this] {
              Draw();
              if (board_.Solved()) Win();
            });
}

bool NavigatorPuzzle::PlaceUnderProbe(int piece) {
  const Obj probe = obj(Join("obj_quadbike_mmg_item_", piece));
  for (int row = 1; row <= NavigatorBoard::ROWS; ++row) {
    for (int column = 1; column <= NavigatorBoard::COLUMNS; ++column) {
      const Obj target = obj(Join("obj_quadbike_mmg_cell_", row, "_", column));
      // DropsOn has to come first, since Place changes the board: the other way round, the piece
      // would land in the first cell where it fits. A cell that is hit but doesn't fit lets the
      // search go on.
      if (probe.DropsOn(target) && board_.Place(piece, {row, column})) return true;
    }
  }
  return false;
}

// The back key can close the zone with a piece in the hand. It then goes back, unplaced.
void NavigatorPuzzle::PreClose() {
  // Lift puts a piece into this layer and Draw takes it out again, so a child here means that a
  // piece is still off its holder.
  if (!obj("obj_quadbike_mmg_top").children().empty()) platform().pointer().StopDrag();
}

void NavigatorPuzzle::Skip() {
  // The wait lasts as long as one piece's two fades, FADE out and FADE in.
  Script blinks = {Wait("tmr_quadbike_mmg_skip", 2 * FADE)};
  for (int piece = 1; piece <= NavigatorBoard::PIECES; ++piece) {
    // The jump happens at zero alpha, so it isn't seen. It moves only the sprites and leaves
    // board_ alone, which is why Win is called below without asking Solved.
    const Step jump = Change(Piece(piece), [holder = obj(Holder(NavigatorBoard::GOAL[piece - 1]))](const Obj& sprite) {
      sprite.AttachTo(holder).SetPos({});
    });
    blinks.push_back(InOrder({Animate(Piece(piece), Prop::Alp, {{0, 1}, {FADE, 0, Ease::InOut}}), jump,
                              Animate(Piece(piece), Prop::Alp, {{0, 0}, {FADE, 1, Ease::InOut}})}));
  }
  RunLocked({Together(blinks)}, [this] { Win(); });
}

}  // namespace level2
