#pragma once

#include <cmath>
#include <utility>

#include "platform/obj.h"

namespace common_impl {

// Fades the highlight of a gate or a dialog's control at a steady speed, so that one under way turns back smoothly.
inline void FadeGlow(const platform::Obj& glow, bool on, platform::Callback on_end = {}) {
  constexpr double FULL_FADE = 0.3;
  const double alp = on ? 1 : 0;
  glow.FadeTo(alp, FULL_FADE * std::abs(alp - glow.alp()), std::move(on_end));
}

}  // namespace common_impl
