/*
 * Gives a gate its cursor, highlight and popup while the pointer is over it, and takes all three
 * back when the pointer leaves.
 */
#include "levels/common/gates.h"

#include "levels/common/captions.h"
#include "shared/glow.h"
#include "shared/interface/interface.h"

namespace common_impl {

void Gates::GateMouseEnter(platform::Cursor cursor, std::string_view popup_name, const Obj& gate) {
  platform().cursors().Set(cursor);
  FadeHighlight(gate, true);
  // Set on each entry, for either outcome, so the popup's height does not depend on the gate
  // visited before.
  ui().PopupSetRaised(cursor == platform::Cursor::Down);
  if (!popup_name.empty()) PopupShow(popup_name);
}

void Gates::GateMouseLeave(const Obj& gate) {
  platform().cursors().Set(platform::Cursor::Default);
  FadeHighlight(gate, false);
  ui().PopupSetRaised(false);
  PopupHide();
}

void Gates::PopupShow(std::string_view name) { ui().PopupShow(captions().ChapterTextId(Join("pop_", name))); }

void Gates::PopupHide() { ui().PopupHide(); }

void Gates::FadeHighlight(const Obj& gate, bool on) {
  if (!gate.Exists()) return;  // it has gone from under the pointer
  // A gate without a picture, such as "gate_hall", lights up "gate_hall_focus".
  const Obj highlight = gate.res().empty() ? obj(gate.name() + "_focus") : gate;
  FadeGlow(highlight, on);
}

}  // namespace common_impl
