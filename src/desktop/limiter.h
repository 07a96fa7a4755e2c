#pragma once

#include <cstddef>
#include <cstdint>

namespace desktop {

// The last stage of the mix. Every source is mixed at a share of its volume, so that a few loud ones at once stay
// under the device's full scale while they are added up; this stage gives that share back and holds the peaks under
// the ceiling: where a frame would pass it the gain drops at once to what just meets it, and it comes back up over
// the release. Below the ceiling the mix comes out as it went in.
class Limiter {
 public:
  // `headroom` is the share of its volume that each source is mixed at (0 to 1); `ceiling` the highest level let out,
  // as a share of full scale.
  Limiter(double headroom, double ceiling, double release_seconds, int sample_rate);

  // Interleaved stereo samples, in place.
  void Process(int16_t* stereo, size_t frames);

  double gain() const { return gain_; }

 private:
  double makeup_;
  double ceiling_;
  double recovery_;  // the share of what the gain lacks of 1 that it gets back in a frame
  double gain_ = 1;
};

}  // namespace desktop
