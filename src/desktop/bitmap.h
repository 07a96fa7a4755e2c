#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace desktop {

using platform::Color;
using platform::Rect;
using platform::Transform;
using platform::Vec2;

// Marks a loop over pixels that is also made for wider registers, to be chosen when the program loads on a processor
// that has them. Only some systems can choose so.
#if defined(__x86_64__) && defined(__ELF__)
#define WITH_WIDER_REGISTERS [[gnu::target_clones("avx2", "default")]]
#else
#define WITH_WIDER_REGISTERS
#endif

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = uint32_t;

inline constexpr Pixel OPAQUE_BLACK = 0xff000000;

// Whole pixels; `right` and `bottom` lie just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // The pixels whose centres lie in the rectangle.
  static PixelBox Of(Rect rect);
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  PixelBox Within(PixelBox other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The upright box around a rectangle that has been moved, scaled and turned.
Rect BoundsOf(Rect rect, const Transform& transform);

// Keeps the pixels of a large bitmap in memory of its own. The heap would keep it for later, and the process would stay
// as large as it ever was; this memory goes back to the system, but for a bounded amount that the next large bitmaps
// take first.
// Its memory comes cleared: the system clears what it maps, and the allocator what it takes from the kept memory.
struct PixelAllocator {
  using value_type = Pixel;
  template <typename>
  struct rebind {
    using other = PixelAllocator;
  };

  Pixel* allocate(size_t count);
  void deallocate(Pixel* pixels, size_t count);
  // A new pixel is left as it came, clear.
  void construct(Pixel*) {}
  void construct(Pixel* pixel, Pixel value) { *pixel = value; }
  friend bool operator==(PixelAllocator, PixelAllocator) { return true; }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {
    if (fill != 0) Fill(fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  Vec2 size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
  Rect rect() const { return {0, 0, size().x, size().y}; }
  PixelBox box() const { return {0, 0, width_, height_}; }
  Pixel* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

  void Fill(Pixel pixel) { std::ranges::fill(pixels_, pixel); }
  // Close to a Gaussian blur with that deviation, in pixels.
  void Blur(double deviation);
  // Above 1 brightens.
  void ApplyGamma(double gamma);
  // Clears all but a share of the bitmap, clockwise from twelve o'clock.
  void KeepSector(double share);
  Bitmap Halved() const;
  // With one clear pixel on every side, which smooths the edges of a turned picture.
  Bitmap Padded() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel, PixelAllocator> pixels_;
};

Pixel ToPixel(Color color);

// Weights run from 0 to FULL_WEIGHT. Two channels are worked on in each multiplication.
inline constexpr uint32_t FULL_WEIGHT = 256;

inline Pixel Weighted(Pixel pixel, uint32_t weight) {
  return ((pixel & 0xff00ff) * weight >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * weight & 0xff00ff00);
}

inline Pixel Mix(Pixel from, Pixel to, uint32_t weight) {
  const uint32_t rest = FULL_WEIGHT - weight;
  return (((from & 0xff00ff) * rest + (to & 0xff00ff) * weight) >> 8 & 0xff00ff) |
         (((from >> 8 & 0xff00ff) * rest + (to >> 8 & 0xff00ff) * weight) & 0xff00ff00);
}

inline Pixel Over(Pixel top, Pixel below) { return top + Weighted(below, FULL_WEIGHT - (top >> 24)); }

}  // namespace desktop
