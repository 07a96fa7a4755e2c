/*
 * Raises each stereo frame by a fixed makeup, then lowers it by a gain that is carried from one
 * block to the next.
 */
#include "desktop/limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {
namespace {

constexpr double FULL_SCALE = std::numeric_limits<int16_t>::max();

int16_t ToSample(double value) { return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * FULL_SCALE)); }

}  // namespace

// The recovery closes about 63% of the gap to full gain in `release_seconds`, whatever the sample
// rate.
Limiter::Limiter(double headroom, double ceiling, double release_seconds, int sample_rate)
    : makeup_(1 / headroom), ceiling_(ceiling), recovery_(1 - std::exp(-1 / (release_seconds * sample_rate))) {}

void Limiter::Process(int16_t* stereo, size_t frames) {
  for (size_t frame = 0; frame < frames; ++frame) {
    int16_t* samples = stereo + 2 * frame;
    const double left = samples[0] * makeup_ / FULL_SCALE, right = samples[1] * makeup_ / FULL_SCALE;
    const double peak = std::max(std::abs(left), std::abs(right));
    // The louder channel sets one gain for both, so the balance between left and right does not
    // shift.
    const double wanted = peak > ceiling_ ? ceiling_ / peak : 1.0;
    gain_ = wanted < gain_ ? wanted : std::min(wanted, gain_ + (1 - gain_) * recovery_);
    samples[0] = ToSample(left * gain_);
    samples[1] = ToSample(right * gain_);
  }
}

}  // namespace desktop
