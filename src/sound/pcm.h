#pragma once

#include <cstddef>
#include <vector>

namespace sound {

constexpr int SAMPLE_RATE = 44100;

// Interleaved stereo samples in -1..1 at SAMPLE_RATE.
struct Pcm {
  std::vector<float> samples;

  size_t frames() const { return samples.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }
};

}  // namespace sound
