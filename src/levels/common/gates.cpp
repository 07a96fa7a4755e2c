#include "levels/common/gates.h"

#include <cmath>

#include "levels/common/captions.h"
#include "shared/interface/interface.h"

namespace common_impl {
namespace {

constexpr double FULL_FADE = 0.3;

}  // namespace

void Gates::GateMouseEnter(platform::Cursor cursor, std::string_view popup_name, const Obj& gate) {
  platform().cursors().Set(cursor);
  FadeHighlight(gate, 1);
  ui().PopupSetRaised(cursor == platform::Cursor::Down);
  if (!popup_name.empty()) PopupShow(popup_name);
}

void Gates::GateMouseLeave(const Obj& gate) {
  platform().cursors().Set(platform::Cursor::Default);
  FadeHighlight(gate, 0);
  ui().PopupSetRaised(false);
  PopupHide();
}

void Gates::PopupShow(std::string_view name) { ui().PopupShow(captions().ChapterTextId(Join("pop_", name))); }

void Gates::PopupHide() { ui().PopupHide(); }

void Gates::FadeHighlight(const Obj& gate, double alp) {
  if (!gate.Exists()) return;  // it has gone from under the pointer
  const Obj highlight = gate.res().empty() ? obj(gate.name() + "_focus") : gate;
  highlight.FadeTo(alp, FULL_FADE * std::abs(alp - highlight.alp()));
}

}  // namespace common_impl
