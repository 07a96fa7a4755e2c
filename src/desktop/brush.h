#pragma once

#include <array>
#include <mutex>
#include <span>
#include <vector>

#include "desktop/bitmap.h"
#include "desktop/outline.h"
#include "platform/picture.h"

namespace desktop {

// A tile of noise, fine and coarse together, that makes a flat colour look like a surface. It is worked out when first
// wanted, as many screens, the first among them, paint none.
class Grain {
 public:
  static constexpr int SIDE = 256;

  // Works the tile out if need be. From any thread.
  void Ready() const;
  // SIDE values from -127 to 127, once ready.
  const int8_t* row(int y) const { return &noise_[(y & (SIDE - 1)) * SIDE]; }

 private:
  void Make() const;

  mutable std::once_flag made_;
  mutable std::vector<int8_t> noise_;
};

// Colours the inside of an outline.
class Brush {
 public:
  // One colour, or the evenly spaced stops of a gradient.
  Brush(std::span<const Color> stops, double alp);

  // The gradient spans `bounds`, a rectangle in the coordinates that `to_pixels` maps.
  void SetGradient(platform::Layer::Gradient kind, Rect bounds, const Transform& to_pixels);
  void SetGrain(const Grain& grain, double strength);
  // Only the rows given are written.
  void Fill(const Outline& outline, Bitmap& target, PixelBox rows) const;

 private:
  // True when the run has a single colour, which is then given in out[0] alone.
  bool Shade(int y, int from, int count, Pixel* out) const;
  void Roughen(int y, int from, int count, Pixel* out) const;

  std::vector<Pixel> ramp_;
  bool opaque_ = true;
  bool radial_ = false;
  Transform to_gradient_;  // gives the place on the ramp as x, or as the distance from the origin when radial
  const Grain* grain_ = nullptr;
  int grain_weight_ = 0;
};

}  // namespace desktop
