#pragma once

#include <cmath>

#include "levels/common/module.h"

namespace levelext {

// Stretches a level bar, which is centred on its position, from one point of its parent to another. Whichever end comes
// first, a sloping bar gets the same angle, within one half turn, so that the two sides of its fill keep their places.
inline void LayBetween(const Obj& bar, Vec2 from, Vec2 to) {
  constexpr double BAR_LENGTH = 200;
  constexpr double QUARTER_TURN = 1.57;  // to two places, as these angles have always been reckoned
  const Vec2 along = from - to;
  // For a level bar the quotient is an infinity of the sign of its run, which the arctangent takes to a quarter turn.
  bar.SetPos(Lerp(from, to, 0.5))
      .SetAng(std::atan(along.x / along.y) + QUARTER_TURN)
      .SetScale({Distance(from, to) / BAR_LENGTH, 1});
}

}  // namespace levelext
