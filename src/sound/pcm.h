#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace sound {

constexpr int SAMPLE_RATE = 44100;

// Interleaved stereo samples in -1..1 at SAMPLE_RATE.
struct Pcm {
  std::vector<float> samples;

  size_t frames() const { return samples.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }
};

// A sample as a 16-bit device plays it, rounded to the nearest step; what lies beyond -1..1 is clipped.
inline int16_t ToSample16(float sample) {
  constexpr float FULL_SCALE = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE));
}

}  // namespace sound
