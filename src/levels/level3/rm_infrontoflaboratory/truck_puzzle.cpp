/*
 * Puts the truck's lock on screen and turns presses into moves. The rules are in TruckBoard: a
 * press changes the board first, and the outcome it returns chooses the animation. Draw can set
 * every sprite from the board alone. Solving and skipping both end in OpenDoor, which calls Win
 * when the door has opened.
 */
#include "levels/level3/rm_infrontoflaboratory/truck_puzzle.h"

namespace level3 {

using namespace kit;

namespace {

// Indexed by place, not by chip. At the start chip 3 is on place 2, at {-5, 62}; in the solved
// order it is on place 0, at {-160, -72}. Places 0 and 4 are the ends of the chain, so they are
// not neighbours.
constexpr Vec2 PLACES[TruckBoard::CHIPS] = {{-160, -72}, {-157, 62}, {-5, 62}, {150, 58}, {150, -74}};

std::string Chip(int chip) { return Join("spr_truck_3_mmg_chip_", chip); }
std::string Highlight(int chip) { return Chip(chip) + "_add"; }

// The selected chip is already lit and starts at 1, while the pressed one comes up from 0. Both
// end at 0, which agrees with the board, where nothing is selected after a swap or a press too far
// away.
Step FlashBoth(int selected, int pressed) {
  return Together({Animate(Highlight(selected), Prop::Alp, {{0, 1}, {0.3, 1}, {0.6, 0}}),
                   Animate(Highlight(pressed), Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 0}})});
}

}  // namespace

TruckPuzzle::TruckPuzzle(Level& level)
    : Puzzle(level, {.name = "vagon", .playable = "use_bucketwithwater", .hint_at = "obj_truck_3_mmg"}) {}

void TruckPuzzle::Build() {
  for (const int chip : TruckBoard::TARGET) {
    // The chip is captured by value because the handler outlives the loop variable.
    obj(Chip(chip)).OnPress([this, chip] { Press(chip); });
    place().BindHover(Chip(chip), platform::Cursor::Hand);
  }
}

void TruckPuzzle::Draw() {
  for (const int chip : TruckBoard::TARGET) {
    obj(Chip(chip)).SetPos(PLACES[board_.PlaceOf(chip)]);
    obj(Highlight(chip)).SetAlp(chip == board_.first ? 1 : 0);
  }
}

void TruckPuzzle::Press(int chip) {
  // Has to be read before PressChip, which resets first to 0 when a chip was already selected.
  const int selected = board_.first;
  const TruckBoard::Press outcome = board_.PressChip(chip);
  Store();
  switch (outcome) {
    case TruckBoard::Press::Selected:
      return RunLocked({Sound("common/audio/level3/aud_clk_chip1"), FadeIn(Highlight(chip))});
    case TruckBoard::Press::Released:
      return RunLocked({Sound("common/audio/level3/aud_clk_chip1"), FadeOut(Highlight(chip))});
    case TruckBoard::Press::TooFar:
      return RunLocked({FlashBoth(selected, chip)});
    // The board has swapped already, but the sprites still stand on their old places, so their
    // positions give the ends of both moves. The quickest solution takes four swaps: 12345, 13245,
    // 31245, 32145, 32415. This case has to stay last or get braces, since a label after it would
    // jump over the two initialisations.
    case TruckBoard::Press::Swapped:
      const Vec2 from = obj(Chip(chip)).pos();
      const Vec2 to = obj(Chip(selected)).pos();
      return RunLocked(
          {FlashBoth(selected, chip), Sound("common/audio/level2/aud_chip_replace"), Set(Chip(chip), Prop::PosZ, 1),
           Together({Move(Chip(chip), from, to), Move(Chip(selected), to, from)}), Set(Chip(chip), Prop::PosZ, 0)},
          [this] {
            if (board_.Solved()) OpenDoor();
          });
  }
}

void TruckPuzzle::Skip() {
  // Leaving first out resets it to 0, so Draw also clears the highlights. Draw runs between the
  // two fades, and the chips change places while they are faded out.
  board_ = {.array = TruckBoard::TARGET};
  Script out, in;
  for (const int chip : TruckBoard::TARGET) {
    out.push_back(FadeOut(Chip(chip)));
    in.push_back(FadeIn(Chip(chip)));
  }
  RunLocked({Together(out), Call([this] { Draw(); }), Together(in)}, [this] { OpenDoor(); });
}

void TruckPuzzle::OpenDoor() {
  RunLocked({Sound("common/audio/level3/aud_open_metal_door"), FadeOut("obj_truck_3_mmg"),
             Together({FadeOut("obj_truck_3_close"), FadeIn("obj_truck_3_open")})},
            [this] { Win(); });
}

}  // namespace level3
