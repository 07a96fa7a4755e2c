/*
 * Shows the sliding board and turns presses on tiles into moves. The rules object decides whether
 * a move is allowed; this class stores the new layout, animates it and checks for the win when the
 * tile has landed. Draw() sets the same picture at once from the layout alone.
 */
#include "levels/level2/level2_inv/keys_case_puzzle.h"

namespace level2 {

using namespace kit;

namespace {

std::string Tile(int tile) { return Join("spr_keyscase_", tile); }
std::string Glow(int tile) { return Join("spr_keyscase_add_", tile); }
// A light belongs to a cell and stays there, while a glow belongs to a tile. The odd spelling is
// part of the object name.
std::string Light(int cell) { return Join("spr_keyscase_add__lignt_", cell); }

}  // namespace

KeysCasePuzzle::KeysCasePuzzle(Level& level)
    : Puzzle(level, {.name = "keyscase", .playable = "clk_keyscase", .hint_at = "obj_keyscase_mmg"}) {}

void KeysCasePuzzle::Build() {
  for (int tile = 1; tile <= KeysCaseBoard::TILES; ++tile) {
    obj(Tile(tile)).OnPress([this, tile] { Slide(tile); });
  }
}

void KeysCasePuzzle::Draw() {
  for (int cell = 1; cell <= KeysCaseBoard::CENTRE; ++cell) {
    const double lit = board_.IsRight(cell) ? 1 : 0;
    obj(Light(cell)).SetAlp(lit);
    const int tile = board_.position[cell - 1];
    // The gap has no tile object to place.
    if (tile == KeysCaseBoard::GAP) continue;
    obj(Tile(tile)).SetPos(Centre(cell));
    obj(Glow(tile)).SetAlp(lit);
  }
}

void KeysCasePuzzle::Slide(int tile) {
  const int from = board_.CellOf(tile);
  // Must be read before the board changes, since IsRight() looks at the tile now in the cell.
  const bool was_right = board_.IsRight(from);
  // At the start tile 2 is refused, as cell 2 does not touch the centre, while tile 1 slides from
  // cell 1 to 13.
  if (!board_.Slide(tile)) return;
  Store();

  const int to = board_.CellOf(tile);
  Script slide = {Sound("common/audio/level1/aud_clk_chip_slide"), Move(Tile(tile), Centre(from), Centre(to))};
  if (board_.IsRight(to)) {
    slide.push_back(Together({Sound("common/audio/level1/aud_chip_shines"), FadeIn(Glow(tile)), FadeIn(Light(to))}));
  } else if (was_right) {
    // A tile has one right cell, so one that leaves it cannot be right again after the same move.
    slide.push_back(Together({FadeOut(Glow(tile)), FadeOut(Light(from))}));
  }
  RunLocked({Together(slide)}, [this] {
    if (board_.Solved()) OpenTheCase();
  });
}

void KeysCasePuzzle::OpenTheCase() {
  RunLocked({Show("spr_keyscase_open"), Sound("common/audio/level2/aud_open_keys_case"), FadeOut("obj_keyscase_mmg"),
             Sound("common/audio/levelext/aud_mg_art_win")},
            [this] { Win(); });
}

Vec2 KeysCasePuzzle::Centre(int cell) const { return obj(Join("obj_keyscase_", cell)).pos(); }

}  // namespace level2
