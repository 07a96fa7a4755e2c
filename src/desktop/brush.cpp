/*
 * Paints the inside of an outline with one colour or a gradient, if wanted roughened by noise. The
 * constructor turns the stops into a table of finished pixels, and SetGradient stores how target
 * pixels map to places in it, so a gradient needs that call before Fill. Fill takes runs of pixels
 * from the outline, has Shade look up their colours, lets Roughen vary them and lays the result
 * over the target. The noise tile is made once, on the first SetGrain with a weight above zero,
 * and only read after that.
 */
#include "desktop/brush.h"

#include <cmath>

#include "platform/random.h"

namespace desktop {
namespace {

constexpr int RAMP_STEPS = 256;

// Colours mix in proportion to their alpha, so fading to "clear" does not darken.
Color Between(Color from, Color to, double share) {
  // Halfway from opaque red to clear the weights are 0.5 and 0, so red stays at full strength and
  // only alpha falls to 0.5. Two clear colours would divide by zero, hence the test.
  const double from_weight = from.a * (1 - share), to_weight = to.a * share, alpha = from_weight + to_weight;
  const auto mix = [&](double a, double b) { return alpha > 0 ? (a * from_weight + b * to_weight) / alpha : 0; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), alpha};
}

}  // namespace

WITH_WIDER_REGISTERS void LayOver(const Pixel* top, uint32_t weight, int count, Pixel* out) {
  if (weight == FULL_WEIGHT) {
    for (int i = 0; i < count; ++i) out[i] = Over(top[i], out[i]);
  } else {
    for (int i = 0; i < count; ++i) out[i] = Over(Weighted(top[i], weight), out[i]);
  }
}

WITH_WIDER_REGISTERS void LayOver(Pixel top, int count, Pixel* out) {
  const uint32_t rest = FULL_WEIGHT - (top >> 24);
  for (int i = 0; i < count; ++i) out[i] = top + Weighted(out[i], rest);
}

void Grain::Ready() const {
  std::call_once(made_, [this] {
    // Make adds each octave to what is there, so the tile has to start as zeros.
    noise_.resize(SIDE * SIDE);
    Make();
  });
}

void Grain::Make() const {
  struct Octave {
    int cell;
    int strength;
  };
  platform::Random random(SIDE);
  // The strengths add up to 127, so the summed octaves fit an int8_t. Each cell size divides SIDE
  // into a power of two, which the mask for `next` relies on.
  for (const auto [cell, strength] : {Octave{1, 44}, {2, 30}, {4, 21}, {16, 18}, {32, 14}}) {
    const int cells = SIDE / cell;
    std::vector<float> knots(cells * cells);
    for (float& knot : knots) knot = random.Real(-strength, strength);
    for (int y = 0; y < SIDE; ++y) {
      // The row of knots below the last is the first again, and `next` wraps likewise, so copies
      // of the tile join without a seam.
      const float *upper = &knots[y / cell * cells], *lower = &knots[(y / cell + 1) % cells * cells];
      const float down = static_cast<float>(y % cell) / cell;
      for (int knot = 0; knot < cells; ++knot) {
        const int next = (knot + 1) & (cells - 1);
        const float left = upper[knot] + (lower[knot] - upper[knot]) * down;
        const float right = upper[next] + (lower[next] - upper[next]) * down;
        for (int x = 0; x < cell; ++x)
          noise_[y * SIDE + knot * cell + x] += static_cast<int>(left + (right - left) * x / cell);
      }
    }
  }
}

Brush::Brush(std::span<const Color> stops, double alp) : ramp_(stops.size() == 1 ? 1 : RAMP_STEPS) {
  for (size_t i = 0; i < ramp_.size(); ++i) {
    // Needs at least one stop. With three, entry 255 gives place 2, the last stop, whose missing
    // neighbour is clamped to itself.
    const double place = i * (stops.size() - 1.0) / (RAMP_STEPS - 1);
    const size_t stop = place;
    Color color = Between(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], place - stop);
    color.a *= alp;
    ramp_[i] = ToPixel(color);
    opaque_ = opaque_ && ramp_[i] >= OPAQUE_BLACK;
  }
}

void Brush::SetGradient(platform::Layer::Gradient kind, Rect bounds, const Transform& to_pixels) {
  using enum platform::Layer::Gradient;
  radial_ = kind == Radial;
  const Vec2 across{bounds.w, 0}, down{0, bounds.h}, corner{bounds.x, bounds.y};
  // The unit circle becomes the ellipse that fills the bounds when radial; otherwise x runs from 0
  // to 1 along the gradient.
  const Transform from_gradient = to_pixels * (radial_          ? Transform{across * 0.5, down * 0.5, bounds.centre()}
                                               : kind == Across ? Transform{across, down, corner}
                                                                : Transform{down, across, corner});
  // Bounds without width or height have no inverse, so the mapping stays as it was.
  if (!std::isnormal(from_gradient.determinant())) return;
  const Vec2 origin = from_gradient.Unapply({0, 0});
  to_gradient_ = {from_gradient.Unapply({1, 0}) - origin, from_gradient.Unapply({0, 1}) - origin, origin};
}

void Brush::SetGrain(const Grain& grain, double strength) {
  grain_ = &grain;
  grain_weight_ = std::clamp(strength, 0.0, 1.0) * FULL_WEIGHT;
  // At weight zero Fill never reads the tile, so it need not be made. The grain is kept by pointer
  // and must outlive the brush.
  if (grain_weight_ > 0) grain.Ready();
}

namespace {

// The places on a ramp of `last` + 1 colours, first as numbers and then as colours.
WITH_WIDER_REGISTERS void ShadeAcross(float u, float step_u, float last, const Pixel* ramp, int count, Pixel* out) {
  for (int i = 0; i < count; ++i) {
    // Clamping comes before rounding, so the index stays within the ramp. `out` holds indices
    // until the second loop swaps them for colours.
    out[i] = static_cast<Pixel>(static_cast<int>(std::min(std::max(u + i * step_u, 0.f), last) + 0.5f));
  }
  for (int i = 0; i < count; ++i) out[i] = ramp[out[i]];
}

WITH_WIDER_REGISTERS void ShadeAround(float u, float v, float step_u, float step_v, float last, const Pixel* ramp,
                                      int count, Pixel* out) {
  for (int i = 0; i < count; ++i) {
    const float a = u + i * step_u, b = v + i * step_v;
    out[i] = static_cast<Pixel>(static_cast<int>(std::min(std::max(std::sqrt(a * a + b * b), 0.f), last) + 0.5f));
  }
  for (int i = 0; i < count; ++i) out[i] = ramp[out[i]];
}

// Lightens and darkens each pixel in proportion to its brightness.
WITH_WIDER_REGISTERS void Roughen(const int8_t* noise, int16_t strength, int count, Pixel* out) {
  for (int i = 0; i < count; ++i) {
    const int16_t alpha = out[i] >> 24, factor = 128 + (static_cast<int16_t>(noise[i] * strength) >> 8);
    const auto channel = [&](int shift) {
      // Noise 64 at strength 128 gives factor 160, which turns 100 into 125. Products can pass
      // 32767, hence the unsigned type.
      const int16_t value = static_cast<uint16_t>((out[i] >> shift & 255) * factor) >> 7;
      // Channels are already multiplied by alpha and may not exceed it, or laying over could carry
      // into the next channel.
      return static_cast<Pixel>(std::min(value, alpha)) << shift;
    };
    out[i] = (out[i] & OPAQUE_BLACK) | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

// Gives the colour of a run that has a single one.
bool Brush::Shade(int y, int from, int count, Pixel* out) const {
  const float last = ramp_.size() - 1;
  const Vec2 start = to_gradient_.Apply({from + 0.5, y + 0.5}) * last, step = to_gradient_.x_axis * last;
  const float u = start.x, v = start.y, step_u = step.x, step_v = step.y;
  // A linear run that moves less than half a ramp step takes the colour of its first pixel, as do
  // rows of an upright gradient running down.
  if (ramp_.size() == 1 || (!radial_ && std::abs(step_u * count) < 0.5f)) {
    *out = ramp_[static_cast<int>(std::min(std::max(u, 0.f), last) + 0.5f)];
    return true;
  }
  if (radial_) {
    ShadeAround(u, v, step_u, step_v, last, ramp_.data(), count, out);
  } else {
    ShadeAcross(u, step_u, last, ramp_.data(), count, out);
  }
  return false;
}

void Brush::Roughen(int y, int from, int count, Pixel* out) const {
  while (count > 0) {
    // From 250, a count of 20 is split into 6 and 14 at the tile's edge.
    const int offset = from & (Grain::SIDE - 1), stretch = std::min(count, Grain::SIDE - offset);
    desktop::Roughen(grain_->row(y) + offset, static_cast<int16_t>(grain_weight_), stretch, out);
    from += stretch, out += stretch, count -= stretch;
  }
}

void Brush::Fill(const Outline& outline, Bitmap& target, PixelBox rows) const {
  std::vector<Pixel> line;
  outline.Rasterise(target.box().Within(rows), [&](int y, int from, int to, uint32_t weight) {
    Pixel* out = target.row(y) + from;
    const int count = to - from;
    // Such a run is shaded straight into the target, as nothing beneath shows through; grain
    // leaves alpha alone.
    const bool covers = opaque_ && weight == FULL_WEIGHT;
    if (!covers && line.size() < static_cast<size_t>(count)) line.resize(count);
    Pixel* shaded = covers ? out : line.data();
    if (Shade(y, from, count, shaded)) {
      if (grain_weight_ == 0) {
        if (covers) {
          std::fill_n(out, count, *shaded);
        } else {
          LayOver(Weighted(*shaded, weight), count, out);
        }
        return;
      }
      // Grain differs from pixel to pixel, so the single colour is spread over the run first.
      std::fill_n(shaded, count, *shaded);
    }
    if (grain_weight_ > 0) Roughen(y, from, count, shaded);
    if (!covers) LayOver(shaded, weight, count, out);
  });
}

}  // namespace desktop
