/*
 * Splits a slow frame's time into equal ticks, or cuts it to one.
 */
#include "desktop/game_time.h"

#include <algorithm>
#include <cmath>

namespace desktop {

GameTime::Ticks GameTime::After(double seconds) {
  seconds = std::max(seconds, 0.0);
  if (seconds <= LONGEST_TICK) {
    since_slow_ += seconds;
    return {.count = 1, .seconds = seconds};
  }
  const bool spell = since_slow_ < SLOW_SPELL;
  since_slow_ = 0;
  if (!spell) return {.count = 1, .seconds = LONGEST_TICK};
  const double followed = std::min(seconds, LONGEST_FRAME);
  // 0.35 s becomes 4 ticks of 0.0875 s. The tiny subtraction stops a rounding error from adding a
  // tick.
  const int count = static_cast<int>(std::ceil(followed / LONGEST_TICK - 1e-9));
  return {.count = count, .seconds = followed / count};
}

}  // namespace desktop
