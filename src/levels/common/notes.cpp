/*
 * Animates a note between its small picture and its large copy, holding a lock meanwhile, and
 * records the room as having an open note when the opening ends.
 */
#include "levels/common/notes.h"

#include "shared/audio.h"
#include "shared/locks.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr double TIME = 0.3;
constexpr Rect WHOLE_SCREEN{-1000, -1000, 2000, 2000};

}  // namespace

void Notes::NoteScale(NoteEvent event, std::string_view small) {
  const bool opening = event == NoteEvent::Open;
  const Obj big = obj(Join("spr_", GetObjectName(small), "_big"));
  const Vec2 home = big.pos();
  // Opening runs the copy's scale from 0 to 1 while the small picture fades from 1 to 0; closing
  // swaps the ends.
  const double from = opening ? 0 : 1, to = 1 - from;

  locks().Lock(true);
  const bool metal = small.find("_metal_") != std::string_view::npos;
  audio().PlaySfx(Join("common/audio/", metal ? "aud_metal_plate" : "aud_paper", opening ? "_open" : "_close"));
  obj(small).Animate(Prop::Alp, {{0, to}, {TIME, from}});
  if (const std::string shadow = Join(small, "_shadow"); scene().Exists(shadow)) {
    obj(shadow).Animate(Prop::Alp, {{0, to}, {TIME, from}});
  }

  if (opening) {
    // Kept for the closing, which shrinks the copy back to this spot.
    opened_from_ = obj(small).pos();
    big.SetAlp(1).SetEnabled(true).SetInputRect(WHOLE_SCREEN);
  }
  big.Animate(PropXy::Pos, {{0, opening ? opened_from_ : home}, {TIME, opening ? home : opened_from_, Ease::InOut}});
  big.Animate(PropXy::Scale, {{0, {from, from}}, {TIME, {to, to}, Ease::InOut}}, [this, opening, big, home] {
    locks().Lock(false);
    if (opening) {
      open_.insert(room().shown());
    } else {
      SetNoteClosed(room().shown());
      // Put back at its reading place, because the next opening takes home from the current
      // position.
      big.SetEnabled(false).SetAlp(0).SetPos(home);
    }
  });
}

}  // namespace common_impl
