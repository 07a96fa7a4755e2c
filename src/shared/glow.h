#pragma once

#include <cmath>
#include <utility>

#include "platform/cursor_manager.h"
#include "platform/obj.h"

namespace common_impl {

// Fades the highlight of a gate or a control at a steady speed, so that one under way turns back smoothly.
inline void FadeGlow(const platform::Obj& glow, bool on, platform::Callback on_end = {}) {
  constexpr double FULL_FADE = 0.3;
  const double alp = on ? 1 : 0;
  glow.FadeTo(alp, FULL_FADE * std::abs(alp - glow.alp()), std::move(on_end));
}

// The pointer has come onto a control or left it. The hand shows in every game mode.
inline void HoverGlow(platform::CursorManager& cursors, const platform::Obj& glow, bool over) {
  cursors.Set(over ? platform::Cursor::Hand : platform::Cursor::Default);
  FadeGlow(glow, over);
}

}  // namespace common_impl
