#include "desktop/bitmap.h"

#include <sys/mman.h>

#include <array>
#include <cmath>
#include <new>

namespace desktop {
namespace {

constexpr size_t SMALLEST_MAPPED = 256 << 10;  // bytes; smaller bitmaps come and go too often to be worth a mapping

// One pass of a box blur down the columns. The result comes out transposed, so that the next pass blurs the rows.
// The radius may have a fraction, which weighs the two outermost rows.
WITH_WIDER_REGISTERS Bitmap BlurAndTranspose(const Bitmap& source, double radius) {
  const int whole = static_cast<int>(radius), channels = source.width() * 4;
  const float fraction = radius - whole, share = 1 / (2 * radius + 1);
  const std::vector<Pixel> outside(source.width());
  const auto bytes = [&](int y) {
    return reinterpret_cast<const uint8_t*>(y >= 0 && y < source.height() ? source.row(y) : outside.data());
  };

  Bitmap result(source.height(), source.width());
  std::vector<int> sums(channels);
  std::vector<Pixel> line(source.width());
  auto* out = reinterpret_cast<uint8_t*>(line.data());
  for (int y = -whole; y < source.height(); ++y) {
    const uint8_t *entering = bytes(y + whole), *before = bytes(y - whole - 1), *after = bytes(y + whole + 1);
    for (int i = 0; i < channels; ++i) sums[i] += entering[i] - before[i];
    if (y < 0) continue;
    const int* sum = sums.data();
    for (int i = 0; i < channels; ++i) out[i] = (sum[i] + (before[i] + after[i]) * fraction) * share + 0.5f;
    for (int x = 0; x < source.width(); ++x) result.row(x)[y] = line[x];
  }
  return result;
}

}  // namespace

Pixel* PixelAllocator::allocate(size_t count) {
  const size_t bytes = count * sizeof(Pixel);
  if (bytes < SMALLEST_MAPPED) {
    auto* pixels = static_cast<Pixel*>(::operator new(bytes));
    std::fill_n(pixels, count, 0);
    return pixels;
  }
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  return static_cast<Pixel*>(pixels);
}

void PixelAllocator::deallocate(Pixel* pixels, size_t count) {
  const size_t bytes = count * sizeof(Pixel);
  if (bytes < SMALLEST_MAPPED) return ::operator delete(pixels);
  munmap(pixels, bytes);
}

PixelBox PixelBox::Of(Rect rect) {
  constexpr double FAR_OUTSIDE = 1e6;  // keeps wild scales inside an int
  const auto edge = [](double at) {
    return static_cast<int>(std::ceil(std::fmin(std::fmax(at - 0.5, -FAR_OUTSIDE), FAR_OUTSIDE)));
  };
  return {edge(rect.x), edge(rect.y), edge(rect.x + rect.w), edge(rect.y + rect.h)};
}

Rect BoundsOf(Rect rect, const Transform& transform) {
  const Vec2 across = transform.x_axis * rect.w, down = transform.y_axis * rect.h;
  return Rect::Around(transform.Apply(rect.centre()),
                      {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

Pixel ToPixel(Color color) {
  const double alpha = std::clamp(color.a, 0.0, 1.0);
  const auto byte = [alpha](double value) {
    return static_cast<Pixel>(std::clamp(value, 0.0, 1.0) * alpha * 255 + 0.5);
  };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

void Bitmap::Blur(double deviation) {
  // Two box blurs each way; together they have the variance 2r(r + 1) / 3.
  const double radius = std::sqrt(1.5 * deviation * deviation + 0.25) - 0.5;
  for (int pass = 0; pass < 4; ++pass) *this = BlurAndTranspose(*this, radius);
}

void Bitmap::ApplyGamma(double gamma) {
  if (gamma == 1) return;
  std::array<uint32_t, 256> curve;
  for (size_t i = 0; i < curve.size(); ++i) curve[i] = std::lround(std::pow(i / 255.0, 1 / gamma) * 255);
  for (Pixel& pixel : pixels_) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) continue;
    const auto channel = [&](int shift) {
      const uint32_t value = pixel >> shift & 255;
      return (alpha == 255 ? curve[value] : curve[std::min(255u, value * 255 / alpha)] * alpha / 255) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

void Bitmap::KeepSector(double share) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vec2 from_centre = Vec2{x + 0.5, y + 0.5} - size() * 0.5;
      const double angle = platform::PI + std::atan2(-from_centre.x, from_centre.y);
      const double pixels_inside = (share * 2 * platform::PI - angle) * std::hypot(from_centre.x, from_centre.y);
      row(y)[x] = Weighted(row(y)[x], std::clamp(pixels_inside + 0.5, 0.0, 1.0) * FULL_WEIGHT);
    }
  }
}

namespace {

WITH_WIDER_REGISTERS void HalveRow(const Pixel* upper, const Pixel* lower, int width, int half_width, Pixel* out) {
  constexpr uint32_t HALF = FULL_WEIGHT / 2;
  for (int x = 0; x < half_width; ++x) {
    const int left = 2 * x, right = std::min(left + 1, width - 1);
    out[x] = Mix(Mix(upper[left], upper[right], HALF), Mix(lower[left], lower[right], HALF), HALF);
  }
}

}  // namespace

Bitmap Bitmap::Halved() const {
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height(); ++y) {
    HalveRow(row(2 * y), row(std::min(2 * y + 1, height_ - 1)), width_, half.width(), half.row(y));
  }
  return half;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width_ + 2, height_ + 2);
  for (int y = 0; y < height_; ++y) std::copy_n(row(y), width_, padded.row(y + 1) + 1);
  return padded;
}

}  // namespace desktop
