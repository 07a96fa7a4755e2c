/*
 * Runs a puzzle in which four branches must be pressed in the board's order. A press goes through
 * Pick, which lets the board judge and store the move before anything is animated. A right pick
 * then leads to Draw or, on the last one, to ClearBranches and the win; a wrong pick leads to
 * Reset, which starts the board over.
 */
#include "levels/level1/rm_yard/thicket_puzzle.h"

namespace level1 {

using namespace kit;

namespace {

std::string PressAreas(int branch) { return Join("obj_thicket_mmg_branch_", branch); }
std::string Highlight(int branch) { return Join("spr_thicket_mmg_branch_", branch, "_add"); }

}  // namespace

ThicketPuzzle::ThicketPuzzle(Level& level)
    : Puzzle(level, {.name = "thicket", .playable = "use_gauntlet", .hint_at = "obj_thicket_mmg"}) {}

void ThicketPuzzle::Build() {
  for (const int branch : ThicketBoard::ORDER) {
    for (const Obj& area : obj(PressAreas(branch)).children()) {
      area.OnPress([this, branch] { Pick(branch); });
      place().BindHover(area.name(), platform::Cursor::Hand);
    }
  }
}

void ThicketPuzzle::Draw() {
  for (const int branch : ThicketBoard::ORDER) {
    // A lit branch takes no more presses, so it can't be picked twice in one attempt.
    obj(PressAreas(branch)).SetInput(!board_.IsLit(branch));
    obj(Highlight(branch)).SetAlp(board_.IsLit(branch) ? 1 : 0);
  }
}

void ThicketPuzzle::Pick(int branch) {
  const bool right = board_.Pick(branch);
  Store();
  if (right) {
    RunLocked({Sound("common/audio/level1/aud_shine_on"), FadeIn(Highlight(branch))},
              [this] { board_.Solved() ? ClearBranches() : Draw(); });
  } else {
    RunLocked({Caption("bbt_thicket_mmg_wrong"), Sound("common/audio/level1/aud_shine_off"),
               Animate(Highlight(branch) + "_wrong", Prop::Alp, {{0, 0}, {0.2, 1}, {0.4, 0}})},
              [this] { Reset(); });
  }
}

void ThicketPuzzle::Reset() {
  Script fades;
  for (const int branch : ThicketBoard::ORDER) {
    // Goes by what is visible on screen, not by the board, so unlit branches add no fade.
    if (obj(Highlight(branch)).alp() > 0) fades.push_back(FadeOut(Highlight(branch)));
  }
  RunLocked({Together(fades)}, [this] { Restart(); });
}

void ThicketPuzzle::ClearBranches() {
  Script clearing;
  for (const int branch : ThicketBoard::ORDER) {
    // Skip also comes here, with any number of branches lit, so every highlight is put out without
    // asking the board.
    obj(Highlight(branch)).SetAlp(0);
    const std::string picture = Join("anm_thicket_mmg_branch_", branch);
    clearing.push_back(InOrder({Sound("common/audio/level1/aud_clk_branch"), Play(picture), Hide(picture)}));
  }
  RunLocked(clearing, [this] { Win(); });
}

}  // namespace level1
