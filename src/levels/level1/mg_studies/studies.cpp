/*
 * Puts the chip board on screen and turns drags into moves on it. A drop gives Flick() an offset,
 * the rules answer with hops, the chips slide, and only then is the board changed, stored and
 * tested for a win. Draw() sets the whole scene from board_, while hovering lights the chips that
 * share a ring or line with the one under the pointer. In the story, putting up the photo comes
 * first and leads to Begin().
 */
#include "levels/level1/mg_studies/studies.h"

#include <utility>

#include "platform/pointer_input.h"
#include "shared/glow.h"
#include "shared/modes.h"

namespace level1 {
namespace {

using namespace kit;
using common_impl::FadeGlow;
using Board = StudiesBoard;

// Shared by all chips of a move, so that they arrive together.
constexpr double SLIDE_TIME = 0.6;

constexpr Color ON_RING{1, 0, 0.5};
constexpr Color ON_LINE{1, 1, 1};
constexpr Color ON_BOTH{0, 1, 0.5};

}  // namespace

Studies::Studies(Level& level, Ending ending)
    : Puzzle(level, {.name = "studies",
                     .ending = ending,
                     .playable = "use_photowithscheme",
                     .chapter = "level1",
                     .exit_room = "rm_centralhall",
                     .reopens_zone = true}) {}

void Studies::Build() {
  AddPhoto();
  for (int chip = 1; chip <= Board::CHIPS; ++chip) BindChip(chip);
  obj("obj_studies_switch_hard").OnPress([this] { SwitchDifficulty(true); });
  obj("obj_studies_switch_easy").OnPress([this] { SwitchDifficulty(false); });
}

void Studies::AddPhoto() {
  place().Add(Note{.object = Name("spr_studies_photo"), .caption = "bbt_studies_photo"});

  // The guard keeps presses from the board until it goes behind it.
  const Script put_up = {Show(Name("spr_studies_shadow_photo")), Delete("obj_studydoor_use_photowithscheme"),
                         Set(Name("obj_studies_gates"), Prop::PosZ, -1)};
  // A replay has the photo up from the start, so it needs neither the item nor the refusal below.
  if (is_replay()) return Run(put_up);

  place().Add(Use{
      .flag = "use_photowithscheme",
      .item = "inv_photowithscheme",
      .place = "obj_studydoor_use_photowithscheme",
      .action = {Sound("common/audio/level1/aud_use_photowithscheme_centralhall"), FadeIn("spr_studies_shadow_photo")},
      .in_room = put_up,
      .after = {Begin()}});
  place().Add(Refusal{.objects = {"obj_studydoor_use_photowithscheme", "obj_studies_gates"},
                      .action = {When(Not("use_photowithscheme"), {Caption("bbt_studies_use_photowithscheme")})}});
}

void Studies::BindChip(int chip) {
  // The copy's name is the template's plus the chip number, which is how Glow() finds it.
  obj("spr_studies_add_button_").CloneWithoutChildren(Join(chip), Chip(chip));
  Chip(chip)
      .SetDrag(true)
      .SetRealDrag(true)
      .On(Trigger::DragStart, [this] { drag_start_ = platform().pointer().zoomed_position(); })
      // A flick is over as soon as it has a direction.
      .On(Trigger::DragStep,
          [this, chip] {
            // The cell is looked up at each step, because the handlers are bound once while the
            // chip keeps changing cells.
            if (Chip(chip).Overlaps(Marker(board_.CellOf(chip)))) platform().pointer().StopDrag();
          })
      .On(Trigger::Drop,
          [this, chip] {
            // Taking the start point also clears it, so one drag makes at most one move and a drop
            // without a start does nothing.
            if (drag_start_) Flick(chip, platform().pointer().zoomed_position() - *std::exchange(drag_start_, {}));
          })
      .OnHover(
          [this, chip] {
            modes().SetCursor(platform::Cursor::Hand);
            Highlight(chip);
          },
          [this] {
            modes().SetCursor(platform::Cursor::Default);
            // Highlight() may have lit any of the chips, so all glows go out, not just this
            // chip's.
            for (int other = 1; other <= Board::CHIPS; ++other) FadeGlow(Glow(other), false);
          });
}

void Studies::Draw() {
  const bool hard = board_.hard;
  obj("spr_studies_back_hard").SetAlp(hard ? 1 : 0);
  obj("spr_studies_button_hard").SetAlp(hard ? 1 : 0);
  obj("spr_studies_button_casual").SetAlp(hard ? 0 : 1);
  // Only the switch to the other difficulty takes input, so pressing the current one cannot
  // restart the board.
  obj("obj_studies_switch_hard").SetInput(!hard);
  obj("obj_studies_switch_easy").SetInput(hard);
  obj("spr_studies_photo")
      .SetRes(hard ? "assets/levels/level1/mg_studies/layers/photo_2" : "assets/levels/level1/mg_studies/layers/photo");
  obj("spr_studies_photo_big")
      .SetRes(hard ? "assets/levels/level1/mg_studies/layers/photo_big2"
                   : "assets/levels/level1/mg_studies/layers/photo_big1");

  // The casual board has no chip 7. The loop below therefore never places it, and without input it
  // cannot be dragged or hovered.
  Chip(Board::CHIPS).SetAlp(hard ? 1 : 0).SetInput(hard);
  for (int cell = 1; cell <= Board::CELLS; ++cell) {
    if (board_.ChipAt(cell) != Board::EMPTY) Chip(board_.ChipAt(cell)).SetPos(Marker(cell).pos());
  }
}

void Studies::Flick(int chip, Vec2 by) {
  const int cell = board_.CellOf(chip);
  // The drag may have pulled the chip off its marker. It goes back first, so a flick that moves
  // nothing leaves it in its cell.
  Chip(chip).SetPos(Marker(cell).pos());
  const std::vector<Board::Hop> hops = board_.Flick(cell, Board::DirectionOf(by.x, by.y));
  if (hops.empty()) return;

  Script slides;
  for (const auto [from, to] : hops) {
    // Chips are looked up by the cell they leave, which works because the board still holds the
    // old state here.
    slides.push_back(Move(Chip(board_.ChipAt(from)).name(), Marker(from).pos(), Marker(to).pos(), SLIDE_TIME));
  }
  // The callback keeps its own copy of the hops, as the local list ends with this method.
  RunLocked({Sound("common/audio/level1/aud_chip_slide"), Together(slides)}, [this, hops] {
    board_.Apply(hops);
    Store();
    if (board_.Solved()) Win();
  });
}

void Studies::SwitchDifficulty(bool hard) {
  const std::string hard_lamp = Name("spr_studies_button_hard"), casual_lamp = Name("spr_studies_button_casual");
  RunLocked({Together({FadeIn(hard ? hard_lamp : casual_lamp), FadeOut(hard ? casual_lamp : hard_lamp)})},
            [this, hard] {
              // Set before the restart, because Fresh() picks the starting board by this value.
              board_.hard = hard;
              Restart();
            });
}

// Shows which chips would move with this one.
void Studies::Highlight(int chip) {
  const auto chips_on = [this](const Board::Cells& cells) {
    std::vector<int> chips;
    for (const int cell : cells) {
      if (board_.ChipAt(cell) != Board::EMPTY) chips.push_back(board_.ChipAt(cell));
    }
    return chips;
  };
  const auto light = [this](const std::vector<int>& chips, Color color) {
    for (const int lit : chips) FadeGlow(Glow(lit).SetColor(color), true);
  };

  const int cell = board_.CellOf(chip);
  const std::vector<int> ring = chips_on(Board::RingThrough(cell));
  // The chip itself is in the list, so one entry means it is alone. For a tip or the centre the
  // list is empty.
  const bool shares_ring = ring.size() > 1;
  if (shares_ring) light(ring, ON_RING);
  for (const Board::Cells& cells : board_.LinesThrough(cell)) {
    const std::vector<int> line = chips_on(cells);
    // A line with no other chip would only paint over the ring colour. On the hard starting board,
    // chip 3 in cell 8 shares its ring with 4 and 5 and its line with 6, so 4 and 5 get ON_RING, 6
    // gets ON_LINE and 3 ends as ON_BOTH.
    if (shares_ring && line.size() == 1) continue;
    light(line, ON_LINE);
    if (shares_ring) light({chip}, ON_BOTH);
  }
}

}  // namespace level1
