#pragma once

#include <cmath>

#include "shared/module.h"

namespace levelext {

// Stretches a level bar, which is centred on its position, from one point of its parent to another.
inline void LayBetween(const Obj& bar, Vec2 from, Vec2 to) {
  constexpr double BAR_LENGTH = 200;
  bar.SetPos(Lerp(from, to, 0.5))
      .SetAng(std::atan2(from.y - to.y, to.x - from.x))
      .SetScale({Distance(from, to) / BAR_LENGTH, 1});
}

}  // namespace levelext
