#include "desktop/bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

#include "desktop/heap.h"

namespace desktop {
namespace {

constexpr size_t SMALLEST_MAPPED = heap::LARGE_BLOCK;

// One pass of a box blur down the columns. The result comes out transposed, so that the next pass blurs the rows; all
// of it is written, so it may hold anything before. The radius may have a fraction, which weighs the two outermost
// rows.
WITH_WIDER_REGISTERS void BlurAndTranspose(const Bitmap& source, double radius, Bitmap& result) {
  const int whole = static_cast<int>(radius), channels = source.width() * 4;
  const float fraction = radius - whole, share = 1 / (2 * radius + 1);
  const std::vector<Pixel> outside(source.width());
  const auto bytes = [&](int y) {
    return reinterpret_cast<const uint8_t*>(y >= 0 && y < source.height() ? source.row(y) : outside.data());
  };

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
}

// Fresh memory from the system costs a fault on the first touch of every page, and for a new screen of pictures those
// faults take about as long as the painting. Screens come and go with pictures of much the same sizes, so the memory of
// bitmaps that have gone is kept, up to a limit, and a new bitmap takes it before any fresh memory. What is kept is
// memory that the process held a moment before, and it is used up first: the process grows no larger than it would
// without it.
class MappingPool {
 public:
  // `bytes` is a whole number of pages.
  void* Take(size_t bytes) {
    const std::scoped_lock lock(mutex_);
    if (kept_.empty()) return nullptr;
    // The smallest mapping that is large enough, or else the largest.
    const auto better = [bytes](const Mapping& one, const Mapping& other) {
      return other.bytes < bytes ? one.bytes > other.bytes : one.bytes >= bytes && one.bytes < other.bytes;
    };
    auto best = kept_.begin();
    for (auto mapping = kept_.begin(); mapping != kept_.end(); ++mapping) {
      if (better(*mapping, *best)) best = mapping;
    }
    const Mapping taken = *best;
    kept_.erase(best);
    kept_bytes_ -= taken.bytes;
    if (taken.bytes >= bytes) {
      Shrink(taken, bytes);
      std::memset(taken.start, 0, bytes);
      return taken.start;
    }
    // It grows by fresh pages, and as many kept ones go back to the system.
    void* grown = mremap(taken.start, taken.bytes, bytes, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) {
      munmap(taken.start, taken.bytes);
      return nullptr;
    }
    std::memset(grown, 0, taken.bytes);
    for (size_t fresh = bytes - taken.bytes; fresh > 0 && !kept_.empty();) {
      Mapping& last = kept_.back();
      const size_t given = std::min(fresh, last.bytes);
      Shrink(last, last.bytes - given);
      last.bytes -= given;
      kept_bytes_ -= given;
      fresh -= given;
      if (last.bytes == 0) kept_.pop_back();
    }
    return grown;
  }

  // Never throws, as it runs where bitmaps are destroyed: memory that cannot be kept goes back to the system.
  void Give(void* start, size_t bytes) noexcept {
    const std::scoped_lock lock(mutex_);
    if (bytes > MOST_KEPT) return Release({start, bytes});
    try {
      kept_.push_back({start, bytes});
    } catch (const std::bad_alloc&) {
      return Release({start, bytes});
    }
    kept_bytes_ += bytes;
    while (kept_bytes_ > MOST_KEPT) {
      munmap(kept_.front().start, kept_.front().bytes);
      kept_bytes_ -= kept_.front().bytes;
      kept_.erase(kept_.begin());
    }
  }

 private:
  static constexpr size_t MOST_KEPT = 64 << 20;  // bytes

  struct Mapping {
    void* start;
    size_t bytes;
  };

  static void Release(const Mapping& mapping) { munmap(mapping.start, mapping.bytes); }

  // Gives the pages past `bytes` back to the system.
  static void Shrink(const Mapping& mapping, size_t bytes) {
    if (mapping.bytes > bytes) munmap(static_cast<char*>(mapping.start) + bytes, mapping.bytes - bytes);
  }

  std::mutex mutex_;
  std::vector<Mapping> kept_;  // the oldest first
  size_t kept_bytes_ = 0;
};

// Shared by the whole process, as the heap is, and never destroyed, so that a bitmap freed while the process exits
// still finds it.
MappingPool& Mappings() {
  static auto& pool = *new MappingPool;
  return pool;
}

size_t WholePages(size_t bytes) {
  static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

Pixel* PixelAllocator::allocate(size_t count) {
  const size_t bytes = count * sizeof(Pixel);
  if (bytes < SMALLEST_MAPPED) {
    auto* pixels = static_cast<Pixel*>(::operator new(bytes));
    std::fill_n(pixels, count, 0);
    return pixels;
  }
  if (void* kept = Mappings().Take(WholePages(bytes))) return static_cast<Pixel*>(kept);
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  // A bitmap is painted nearly all over and then read all over. Asking for all its pages at once costs half as much
  // as a fault for each; a system that cannot do so leaves them to come one by one.
  madvise(pixels, bytes, MADV_POPULATE_WRITE);
  return static_cast<Pixel*>(pixels);
}

void PixelAllocator::deallocate(Pixel* pixels, size_t count) {
  const size_t bytes = count * sizeof(Pixel);
  if (bytes < SMALLEST_MAPPED) return ::operator delete(pixels);
  Mappings().Give(pixels, WholePages(bytes));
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
  // The passes go back and forth between the bitmap and one transposed copy.
  Bitmap across(height_, width_);
  for (int pass = 0; pass < 2; ++pass) {
    BlurAndTranspose(*this, radius, across);
    BlurAndTranspose(across, radius, *this);
  }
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
