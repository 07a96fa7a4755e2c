/*
 * Attaches an item object to its panel, fades the panel in, and detaches the item after the
 * fade-out.
 */
#include "shared/interface/complex_inv.h"

namespace {

constexpr double FADE_TIME = 0.3;

}  // namespace

void ComplexInv::Init() {
  look_.Load();
  presence_.Set(false);
}

void ComplexInv::Show(std::string_view item) {
  if (presence_.state() != ShowHide::State::Hidden) return;
  current_object_ = item;
  // The item's former position is dropped, so that it sits at the panel's origin.
  obj(item).SetPos({}).AttachTo(look_.root());
  root().SetInput(false).SetAlp(0).FadeTo(1, FADE_TIME, presence_.BeginShow());
}

void ComplexInv::Hide() {
  if (!IsOnScreen()) return;
  root().FadeTo(0, FADE_TIME, presence_.BeginHide([this] { obj(current_object_).Detach(); }));
}
