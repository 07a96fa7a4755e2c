#include "desktop/blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__ELF__)
#include <immintrin.h>
#endif

namespace desktop {
namespace {

using platform::Blend;

constexpr int FRACTION_BITS = 16;

int64_t Fixed(double value) { return std::llround(value * (1 << FRACTION_BITS)); }

// The helpers of Draw are built into it, for each kind of register that it is made for: a call between code for
// wide registers and code for narrow ones can cost more than the call does.

// Narrows [from, to) to the x for which start + x * step lies in [low, high).
[[gnu::always_inline]] inline void KeepInside(double start, double step, double low, double high, int& from, int& to) {
  constexpr double NUDGE = 1e-6;  // settles a centre that lies on the edge between two blits the same way for both
  if (std::abs(step) < NUDGE * NUDGE) {
    if (start + NUDGE < low || start + NUDGE >= high) to = from;
    return;
  }
  const double a = (low - start) / step - NUDGE, b = (high - start) / step - NUDGE;
  const double first = std::clamp<double>(std::ceil(std::min(a, b)), from, to);
  to = std::clamp<double>(std::ceil(std::max(a, b)), first, to);
  from = first;
}

#if defined(__x86_64__) && defined(__ELF__)
#define WITH_GATHER 1

// Mix for eight pixels, with each weight given twice in its lane, as two channels are worked on in each multiplication.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Mix8(__m256i from, __m256i to, __m256i weight) {
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi32(0x01000100), weight);
  const __m256i even = _mm256_set1_epi32(0x00ff00ff);
  const __m256i low = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(from, even), rest),
                                                         _mm256_mullo_epi16(_mm256_and_si256(to, even), weight)),
                                        8);
  const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(from, 8), rest),
                                        _mm256_mullo_epi16(_mm256_srli_epi16(to, 8), weight));
  return _mm256_or_si256(low, _mm256_andnot_si256(even, high));
}

// The weight in the fraction of eight positions, twice in each lane.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Weights8(__m256i at) {
  const __m256i weight = _mm256_and_si256(_mm256_srli_epi32(at, FRACTION_BITS - 8), _mm256_set1_epi32(255));
  return _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
}

// Sample, eight pixels at a time, for as many as can be so with positions in 32 bits. Gives how many it did.
[[gnu::target("avx2")]] int SampleEight(const Bitmap& source, int64_t x, int64_t y, int64_t step_x, int64_t step_y,
                                        int count, Pixel* out) {
  constexpr int64_t FAR = int64_t{1} << 29;  // a position and its sum with eight steps stay within 32 bits
  const int64_t end_x = x + step_x * count, end_y = y + step_y * count;
  if (count < 8 || source.width() >= (1 << (30 - FRACTION_BITS)) || source.height() >= (1 << (30 - FRACTION_BITS)) ||
      std::max({std::abs(x), std::abs(y), std::abs(end_x), std::abs(end_y), std::abs(step_x) * 8,
                std::abs(step_y) * 8}) >= FAR) {
    return 0;
  }
  const __m256i last_x = _mm256_set1_epi32(Fixed(source.width() - 1)),
                last_y = _mm256_set1_epi32(Fixed(source.height() - 1));
  const __m256i zero = _mm256_setzero_si256(), width = _mm256_set1_epi32(source.width());
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(step_x)));
  __m256i ys = _mm256_add_epi32(_mm256_set1_epi32(y), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(step_y)));
  const __m256i jump_x = _mm256_set1_epi32(step_x * 8), jump_y = _mm256_set1_epi32(step_y * 8);
  const auto* pixels = reinterpret_cast<const int*>(source.row(0));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i u = _mm256_min_epi32(_mm256_max_epi32(xs, zero), last_x);
    const __m256i v = _mm256_min_epi32(_mm256_max_epi32(ys, zero), last_y);
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, FRACTION_BITS), width),
                                        _mm256_srli_epi32(u, FRACTION_BITS));
    // A comparison gives -1 where it holds: the next column, and the next row, are read only inside the bitmap.
    const __m256i right = _mm256_sub_epi32(at, _mm256_cmpgt_epi32(last_x, u));
    const __m256i down = _mm256_and_si256(_mm256_cmpgt_epi32(last_y, v), width);
    const __m256i a = _mm256_i32gather_epi32(pixels, at, 4), b = _mm256_i32gather_epi32(pixels, right, 4);
    const __m256i c = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(at, down), 4);
    const __m256i d = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(right, down), 4);
    const __m256i across = Weights8(u);
    const __m256i mixed = Mix8(Mix8(a, b, across), Mix8(c, d, across), Weights8(v));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), mixed);
    xs = _mm256_add_epi32(xs, jump_x);
    ys = _mm256_add_epi32(ys, jump_y);
  }
  return i;
}

// The last step of SampleAlongRow, eight pixels at a time, for as many as can be. Gives how many it did.
[[gnu::target("avx2")]] int SampleRowEight(const Pixel* row, int32_t begin, int32_t end, int32_t stride, int count,
                                           Pixel* out) {
  const auto* pixels = reinterpret_cast<const int*>(row);
  const __m256i last = _mm256_set1_epi32(end), zero = _mm256_setzero_si256();
  const __m256i jump = _mm256_set1_epi32(stride * 8);
  __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(begin), _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                                                             _mm256_set1_epi32(stride)));
  // Where a picture is enlarged or moved by part of a pixel, eight pixels read from at most nine columns one after the
  // other, which are loaded at once and picked out; this is much faster than reading each on its own. It needs room for
  // eight beyond the row.
  const bool enlarged = stride > 0 && stride <= (1 << FRACTION_BITS);
  int32_t at = begin;
  int i = 0;
  for (; i + 8 <= count; i += 8, at += stride * 8) {
    const __m256i u = _mm256_min_epi32(_mm256_max_epi32(xs, zero), last);
    const __m256i column = _mm256_srli_epi32(u, FRACTION_BITS);
    __m256i left, right;
    if (enlarged && at >= 0 && at + stride * 7 < end) {
      const int base = at >> FRACTION_BITS;
      const __m256i picks = _mm256_sub_epi32(column, _mm256_set1_epi32(base));
      left = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + base)), picks);
      right =
          _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + base + 1)), picks);
    } else {
      const __m256i next = _mm256_sub_epi32(column, _mm256_cmpgt_epi32(last, u));
      left = _mm256_i32gather_epi32(pixels, column, 4);
      right = _mm256_i32gather_epi32(pixels, next, 4);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), Mix8(left, right, Weights8(u)));
    xs = _mm256_add_epi32(xs, jump);
  }
  return i;
}
#endif

// Eight pixels at a time, each as two lanes of 16 bits that hold a channel apiece: the product of a channel and a
// weight fits in a lane, so one multiplication of narrow lanes does what two of 32 bits do in Weighted, and gives the
// same bits.
// They are always built into their callers, so how such values would be passed in a call does not matter, and the
// build does not warn of it for this file.
using Pixels8 = uint32_t __attribute__((vector_size(32)));
using Lanes = uint16_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Pixels8 Load8(const Pixel* pixels) {
  Pixels8 eight;
  std::memcpy(&eight, pixels, sizeof eight);
  return eight;
}

[[gnu::always_inline]] inline void Store8(Pixel* pixels, Pixels8 eight) { std::memcpy(pixels, &eight, sizeof eight); }

// Weighted, with each pixel's weight in both lanes of its own.
[[gnu::always_inline]] inline Pixels8 Weighted8(Pixels8 pixels, Lanes weight) {
  const Lanes blue_red = reinterpret_cast<Lanes>(pixels & 0x00ff00ff) * weight >> 8;
  const Lanes green_alpha = (reinterpret_cast<Lanes>(pixels) >> 8) * weight;
  return reinterpret_cast<Pixels8>(blue_red) | (reinterpret_cast<Pixels8>(green_alpha) & 0xff00ff00);
}

// Mix for eight pixels, with one weight for all of them, and what it leaves of FULL_WEIGHT beside it.
[[gnu::always_inline]] inline Pixels8 Mix8(Pixels8 from, Pixels8 to, Lanes rest, Lanes weight) {
  const Lanes blue_red =
      (reinterpret_cast<Lanes>(from & 0x00ff00ff) * rest + reinterpret_cast<Lanes>(to & 0x00ff00ff) * weight) >> 8;
  const Lanes green_alpha = (reinterpret_cast<Lanes>(from) >> 8) * rest + (reinterpret_cast<Lanes>(to) >> 8) * weight;
  return reinterpret_cast<Pixels8>(blue_red) | (reinterpret_cast<Pixels8>(green_alpha) & 0xff00ff00);
}

// What of the pixels below shows through each pixel: FULL_WEIGHT less its alpha, in both of its lanes.
[[gnu::always_inline]] inline Lanes Through8(Pixels8 top) {
  const Pixels8 alpha = top >> 24;
  return static_cast<uint16_t>(FULL_WEIGHT) - reinterpret_cast<Lanes>(alpha | alpha << 16);
}

// out = Over(Weighted(top, weight), out), for `count` pixels.
[[gnu::always_inline]] inline void LayWeighted(const Pixel* top, uint32_t weight, int count, Pixel* out) {
  const Lanes by = Lanes{} + static_cast<uint16_t>(weight);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const Pixels8 laid = weight == FULL_WEIGHT ? Load8(top + i) : Weighted8(Load8(top + i), by);
    Store8(out + i, laid + Weighted8(Load8(out + i), Through8(laid)));
  }
  for (; i < count; ++i) out[i] = Over(Weighted(top[i], weight), out[i]);
}

// out = Over(colour, out), for `count` pixels.
[[gnu::always_inline]] inline void LayColour(Pixel colour, int count, Pixel* out) {
  const Lanes through = Lanes{} + static_cast<uint16_t>(FULL_WEIGHT - (colour >> 24));
  int i = 0;
  for (; i + 8 <= count; i += 8) Store8(out + i, colour + Weighted8(Load8(out + i), through));
  for (; i < count; ++i) out[i] = Over(colour, out[i]);
}

// Reads smoothly along a line through the source. Its border is continued outwards.
[[gnu::always_inline]] inline void Sample(const Bitmap& source, Vec2 start, Vec2 step, int count, Pixel* out) {
  const int64_t last_x = Fixed(source.width() - 1), last_y = Fixed(source.height() - 1);
  const int64_t step_x = Fixed(step.x), step_y = Fixed(step.y);
  int64_t x = Fixed(start.x - 0.5), y = Fixed(start.y - 0.5);
  const auto weight = [](int64_t at) { return static_cast<uint32_t>(at >> (FRACTION_BITS - 8) & 255); };
  int i = 0;
#ifdef WITH_GATHER
  if (__builtin_cpu_supports("avx2")) i = SampleEight(source, x, y, step_x, step_y, count, out);
  x += step_x * i, y += step_y * i;
#endif
  for (; i < count; ++i, x += step_x, y += step_y) {
    const int64_t u = std::clamp<int64_t>(x, 0, last_x), v = std::clamp<int64_t>(y, 0, last_y);
    const Pixel* upper = source.row(v >> FRACTION_BITS) + (u >> FRACTION_BITS);
    const Pixel* lower = v < last_y ? upper + source.width() : upper;
    const int next = u < last_x;
    const Pixel a = upper[0], b = upper[next], c = lower[0], d = lower[next];
    out[i] = a == b && c == d && a == c ? a : Mix(Mix(a, b, weight(u)), Mix(c, d, weight(u)), weight(v));
  }
}

// The same along a row of the source, as for every picture that is not turned. The two rows are mixed first, in a loop
// that does many pixels at once, and each pixel is then read from that mix.
// Positions are in fixed point, `x` that of the first pixel's centre less half a pixel and `y` that of the row.
[[gnu::always_inline]] inline void SampleAlongRow(const Bitmap& source, int64_t x, int64_t y, int64_t step_x, int count,
                                                  Pixel* out, std::vector<Pixel>& mixed) {
  const int64_t last_x = Fixed(source.width() - 1), last_y = Fixed(source.height() - 1);
  const int64_t end_x = x + step_x * (count - 1);
  const int64_t v = std::clamp<int64_t>(y, 0, last_y);
  const int first = std::clamp<int64_t>(std::min(x, end_x), 0, last_x) >> FRACTION_BITS;
  const int last =
      std::min<int>((std::clamp<int64_t>(std::max(x, end_x), 0, last_x) >> FRACTION_BITS) + 1, source.width() - 1);

  const Pixel* upper = source.row(v >> FRACTION_BITS) + first;
  const Pixel* lower = v < last_y ? upper + source.width() : upper;
  const uint32_t down = v >> (FRACTION_BITS - 8) & 255;
  // The row is read eight pixels at a time, which may reach past its end.
  const size_t columns = last - first + 1;
  mixed.resize(columns + 8);
  if (down == 0 || lower == upper) {
    std::copy_n(upper, columns, mixed.data());
  } else {
    const Lanes weight = Lanes{} + static_cast<uint16_t>(down),
                rest = Lanes{} + static_cast<uint16_t>(FULL_WEIGHT - down);
    size_t i = 0;
    for (; i + 8 <= columns; i += 8) Store8(&mixed[i], Mix8(Load8(upper + i), Load8(lower + i), rest, weight));
    for (; i < columns; ++i) mixed[i] = Mix(upper[i], lower[i], down);
  }

  // Positions fit in 32 bits here, which lets the loop be done many pixels at once.
  const Pixel* row = mixed.data();
  const int32_t begin = x - (static_cast<int64_t>(first) << FRACTION_BITS),
                end = last_x - (static_cast<int64_t>(first) << FRACTION_BITS);
  const int32_t stride = step_x;
  int i = 0;
#ifdef WITH_GATHER
  if (__builtin_cpu_supports("avx2")) i = SampleRowEight(row, begin, end, stride, count, out);
#endif
  for (; i < count; ++i) {
    const int32_t u = std::clamp(begin + i * stride, int32_t{0}, end);
    const int32_t column = u >> FRACTION_BITS;
    out[i] = Mix(row[column], row[column + (u < end)], u >> (FRACTION_BITS - 8) & 255);
  }
}

// Rounds a quotient up, for a divisor above zero.
int64_t DivideUp(int64_t dividend, int64_t divisor) {
  return dividend >= 0 ? (dividend + divisor - 1) / divisor : dividend / divisor;
}

// The stretches [from, to) of the `count` pixels that SampleAlongRow makes from `x` on, left to right, which read a
// pixel of the source that is not clear. The others come out clear, and so change nothing that they are laid on.
[[gnu::always_inline]] inline void UnclearAlongRow(const Bitmap& source, const Coverage& coverage, int64_t x, int64_t y,
                                                   int64_t step_x, int count, std::vector<std::pair<int, int>>& out) {
  out.clear();
  const int64_t last_y = Fixed(source.height() - 1);
  const int64_t v = std::clamp<int64_t>(y, 0, last_y);
  const int upper = static_cast<int>(v >> FRACTION_BITS);
  // The row below is read only where it has a weight.
  const bool lower = v < last_y && (v >> (FRACTION_BITS - 8) & 255) != 0;
  const int width = source.width();
  // A pixel reads the column where it falls and the next one; the position is held to the bitmap first.
  const auto add = [&](const Coverage::Run& run) {
    const int first_column = run.from - 1, end_column = run.to;
    const int64_t from = first_column <= 0 ? 0 : DivideUp((int64_t{first_column} << FRACTION_BITS) - x, step_x);
    const int64_t to = end_column >= width ? count : DivideUp((int64_t{end_column} << FRACTION_BITS) - x, step_x);
    const int left = static_cast<int>(std::clamp<int64_t>(from, 0, count));
    const int right = static_cast<int>(std::clamp<int64_t>(to, 0, count));
    if (left < right) out.emplace_back(left, right);
  };
  for (const Coverage::Run& run : coverage.Row(upper)) add(run);
  if (lower) {
    for (const Coverage::Run& run : coverage.Row(upper + 1)) add(run);
    std::ranges::sort(out);
  }
  // Stretches that overlap or touch become one.
  size_t kept = 0;
  for (const auto& stretch : out) {
    if (kept > 0 && stretch.first <= out[kept - 1].second) {
      out[kept - 1].second = std::max(out[kept - 1].second, stretch.second);
    } else {
      out[kept++] = stretch;
    }
  }
  out.resize(kept);
}

// The loops below treat every channel alike, which lets the compiler do many at once.
Pixel PerChannel(Pixel a, Pixel b, auto combine) {
  Pixel result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= combine(a >> shift & 255, b >> shift & 255) << shift;
  return result;
}

Pixel Multiplied(Pixel a, Pixel b) {
  return PerChannel(a, b, [](uint32_t x, uint32_t y) { return x * (y + 1) >> 8; });
}

[[gnu::always_inline]] inline void Combine(const Pixel* top, int count, Blend blend, Pixel* out) {
  if (blend == Blend::Add) {
    const auto add = [](uint32_t x, uint32_t y) { return std::min(x + y, 255u); };
    for (int i = 0; i < count; ++i) out[i] = PerChannel(top[i], out[i], add);
  } else if (blend == Blend::Multiply) {
    for (int i = 0; i < count; ++i)
      out[i] = Multiplied(top[i], out[i]) + Weighted(out[i], FULL_WEIGHT - (top[i] >> 24));
  } else {
    Pixel every = ~0u, any = 0;
    for (int i = 0; i < count; ++i) every &= top[i], any |= top[i];
    if (every >= OPAQUE_BLACK) {
      std::copy_n(top, count, out);
    } else if (any != 0) {
      LayWeighted(top, FULL_WEIGHT, count, out);
    }
  }
}

// Tints and lays a stretch of a row.
[[gnu::always_inline]] inline void Lay(const Pixel* top, int count, Pixel tint, Blend blend, Pixel* line, Pixel* out) {
  if (tint != ~0u) {
    // A tint that is the same in every channel, as that of a fade, scales each channel of a pixel by one weight,
    // which takes half the multiplications; a normal blend then lays it in the same pass. Such a tint is never opaque
    // (an opaque one is no tint at all), so neither is what it gives, and copying opaque stretches never applies.
    const uint32_t grey = tint & 255;
    if (tint == grey * 0x01010101u) {
      const uint32_t weight = grey + 1;
      if (blend == Blend::Normal) {
        LayWeighted(top, weight, count, out);
        return;
      }
      std::transform(top, top + count, line, [weight](Pixel pixel) { return Weighted(pixel, weight); });
    } else {
      std::transform(top, top + count, line, [tint](Pixel pixel) { return Multiplied(pixel, tint); });
    }
    top = line;
  }
  Combine(top, count, blend, out);
}

bool IsWholePixelShift(const Transform& place) {
  return place.x_axis == Vec2{1, 0} && place.y_axis == Vec2{0, 1} && place.origin.x == std::round(place.origin.x) &&
         place.origin.y == std::round(place.origin.y);
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap) {
  // Shorter stretches go with their neighbours, as looking them up would cost more than passing over them saves.
  constexpr int SHORTEST = 16;
  const auto clear = [](Pixel pixel) { return pixel == 0; };
  const auto opaque = [](Pixel pixel) { return pixel >= OPAQUE_BLACK; };
  const auto mixed = [](Pixel pixel) { return pixel != 0 && pixel < OPAQUE_BLACK; };
  // Where the stretch that starts at x ends; eight pixels are looked at together while they can.
  const auto end_of = [](const Pixel* row, int x, int width, auto alike) {
    constexpr int BLOCK = 8;
    for (; x + BLOCK <= width; x += BLOCK) {
      bool all = true;
      for (int i = 0; i < BLOCK; ++i) all &= alike(row[x + i]);
      if (!all) break;
    }
    while (x < width && alike(row[x])) ++x;
    return x;
  };
  row_starts_.reserve(bitmap.height() + 1);
  for (int y = 0; y < bitmap.height(); ++y) {
    row_starts_.push_back(runs_.size());
    const Pixel* row = bitmap.row(y);
    const int width = bitmap.width();
    for (int x = 0; x < width;) {
      const int from = x;
      const Pixel first = row[x];
      x = clear(first)    ? end_of(row, x, width, clear)
          : opaque(first) ? end_of(row, x, width, opaque)
                          : end_of(row, x, width, mixed);
      const bool short_run = x - from < SHORTEST;
      if (clear(first) && !short_run) continue;
      const bool solid = opaque(first) && !short_run;
      if (runs_.size() > row_starts_.back() && runs_.back().to == from && !solid && !runs_.back().opaque) {
        runs_.back().to = x;
      } else {
        runs_.push_back({from, x, solid});
      }
    }
  }
  row_starts_.push_back(runs_.size());
}

// Most of a frame's time goes here, so it is also made for wider registers, to be chosen when the program loads on a
// processor that has them. Only some systems can choose so.
#if defined(__x86_64__) && defined(__ELF__)
#define WITH_WIDER_REGISTERS [[gnu::target_clones("avx2", "default")]]
#else
#define WITH_WIDER_REGISTERS
#endif

WITH_WIDER_REGISTERS void Draw(const Bitmap& source, const Blit& blit, Bitmap& target, const Coverage* coverage) {
  const Rect& part = blit.source;
  const PixelBox box = Reach(blit, target);
  if (source.empty() || box.empty() || !std::isnormal(blit.place.determinant())) return;

  Pixel tint = ToPixel(blit.tint);
  const bool shifted = IsWholePixelShift(blit.place), flat = source.width() == 1 && source.height() == 1;
  const Vec2 step = blit.place.Unapply(blit.place.origin + Vec2{1, 0});
  std::vector<Pixel> line(box.width()), mixed;
  std::vector<std::pair<int, int>> stretches;
  // One colour is tinted once, for all the rows.
  if (flat) {
    std::ranges::fill(line, tint == ~0u ? *source.row(0) : Multiplied(*source.row(0), tint));
    tint = ~0u;
  }
  for (int y = box.top; y < box.bottom; ++y) {
    const Vec2 row_start = blit.place.Unapply({0.5, y + 0.5});
    int from = box.left, to = box.right;
    KeepInside(row_start.x, step.x, part.x, part.x + part.w, from, to);
    KeepInside(row_start.y, step.y, part.y, part.y + part.h, from, to);
    const int count = to - from;
    if (count <= 0) continue;

    const Vec2 start = row_start + step * from;
    Pixel* out = target.row(y) + from;
    // A part that reaches past the bitmap takes its border there, which only sampling gives.
    const bool whole = shifted && !flat && start.x >= 0 && start.y >= 0 && start.y < source.height() &&
                       static_cast<int>(start.x) + count <= source.width();
    if (whole && coverage) {
      const int first = start.x, end = first + count;
      const Pixel* row = source.row(start.y);
      for (const Coverage::Run& run : coverage->Row(start.y)) {
        const int left = std::max(run.from, first), right = std::min(run.to, end);
        if (left >= right) continue;
        if (run.opaque && tint == ~0u && blit.blend == Blend::Normal) {
          std::copy_n(row + left, right - left, out + (left - first));
        } else {
          Lay(row + left, right - left, tint, blit.blend, line.data(), out + (left - first));
        }
      }
      continue;
    }
    if (flat && blit.blend == Blend::Normal) {
      // A shade of one colour is laid as that colour, without looking at each of its pixels first.
      const Pixel colour = line.front();
      if (colour >= OPAQUE_BLACK) {
        std::fill_n(out, count, colour);
      } else if (colour != 0) {
        LayColour(colour, count, out);
      }
      continue;
    }
    const Pixel* top = line.data();
    if (!whole && !flat && Fixed(step.y) == 0) {
      const int64_t x = Fixed(start.x - 0.5), y = Fixed(start.y - 0.5), step_x = Fixed(step.x);
      // A stretched picture with holes is read only where they are not, left to right.
      if (coverage && step_x > 0) {
        UnclearAlongRow(source, *coverage, x, y, step_x, count, stretches);
      } else {
        stretches.assign(1, {0, count});
      }
      for (const auto& [first, end] : stretches) {
        SampleAlongRow(source, x + step_x * first, y, step_x, end - first, line.data(), mixed);
        Lay(line.data(), end - first, tint, blit.blend, line.data(), out + first);
      }
      continue;
    }
    if (whole) {
      top = source.row(start.y) + static_cast<int>(start.x);
    } else if (!flat) {
      Sample(source, start, step, count, line.data());
    }
    Lay(top, count, tint, blit.blend, line.data(), out);
  }
}

bool Coverage::Clear(PixelBox box) const {
  for (int y = std::max(box.top, 0); y < std::min<int>(box.bottom, row_starts_.size() - 1); ++y) {
    for (const Run& run : Row(y)) {
      if (run.to > box.left && run.from < box.right) return false;
    }
  }
  return true;
}

PixelBox Reach(const Blit& blit, const Bitmap& target) {
  const Rect bounds = BoundsOf(blit.source, blit.place);
  return PixelBox::Of({bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2}).Within(blit.clip).Within(target.box());
}

PixelBox Read(const Blit& blit, const Bitmap& source) {
  // A smooth read takes the pixels on both sides of where it falls, and the border beyond the edge.
  const Rect& part = blit.source;
  const auto low = [](double edge) { return static_cast<int>(std::floor(edge - 0.5)); };
  const auto high = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)) + 1; };
  // A part beyond the edge reads the border there, as a draw does.
  if (source.empty()) return {};
  const int width = source.width(), height = source.height();
  return {std::clamp(low(part.x), 0, width - 1), std::clamp(low(part.y), 0, height - 1),
          std::clamp(high(part.x + part.w), 1, width), std::clamp(high(part.y + part.h), 1, height)};
}

bool KeepsColumnsAlike(const Blit& blit, const Bitmap& source) {
  return IsWholePixelShift(blit.place) || (source.width() == 1 && source.height() == 1);
}

PixelBox Overwritten(const Blit& blit, const Bitmap& source, PixelBox opaque) {
  const Transform& place = blit.place;
  if (blit.blend != Blend::Normal || ToPixel(blit.tint) < OPAQUE_BLACK || opaque.empty() || place.x_axis.y != 0 ||
      place.y_axis.x != 0 || !std::isnormal(place.determinant())) {
    return {};
  }
  const Rect& part = blit.source;
  const double left = std::max<double>(part.x, opaque.left), top = std::max<double>(part.y, opaque.top);
  const double right = std::min<double>(part.x + part.w, opaque.right);
  const double bottom = std::min<double>(part.y + part.h, opaque.bottom);
  if (right <= left || bottom <= top) return {};
  const bool flat = source.width() == 1 && source.height() == 1;
  const bool exact = IsWholePixelShift(place) && part.x == std::round(part.x) && part.y == std::round(part.y) &&
                     part.w == std::round(part.w) && part.h == std::round(part.h);
  // A smooth read reaches half a pixel past where it falls; one pixel each way on both sides leaves room for rounding.
  const double in_source = exact || flat ? 0 : 1;
  const Rect kept{left + in_source, top + in_source, right - left - 2 * in_source, bottom - top - 2 * in_source};
  if (kept.w <= 0 || kept.h <= 0) return {};
  PixelBox box = PixelBox::Of(BoundsOf(kept, place));
  if (!exact) box = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  return box.Within(blit.clip);
}

PixelBox OpaqueBox(const Bitmap& bitmap) {
  const auto opaque = [&bitmap](int y, int from, int to) {
    const Pixel* row = bitmap.row(y);
    Pixel every = ~0u;
    for (int x = from; x < to; ++x) every &= row[x];
    return every >= OPAQUE_BLACK;
  };
  PixelBox best;
  const int height = bitmap.height(), width = bitmap.width();
  for (const int y : {height / 2, height / 4, height * 3 / 4}) {
    if (y >= height) continue;
    // The widest opaque stretch of the row.
    const Pixel* row = bitmap.row(y);
    int from = 0, to = 0;
    for (int x = 0; x < width;) {
      if (row[x] < OPAQUE_BLACK) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && row[x] >= OPAQUE_BLACK) ++x;
      if (x - start > to - from) from = start, to = x;
    }
    if (to - from <= best.width() && height <= best.height()) continue;
    PixelBox box{from, y, to, y + 1};
    while (box.top > 0 && opaque(box.top - 1, from, to)) --box.top;
    while (box.bottom < height && opaque(box.bottom, from, to)) ++box.bottom;
    if (!box.empty() && (best.empty() || box.width() * box.height() > best.width() * best.height())) best = box;
  }
  return best;
}

Transform Stretch(Rect from, Rect to) {
  const Vec2 scale{to.w / from.w, to.h / from.h};
  return {{scale.x, 0}, {0, scale.y}, {to.x - from.x * scale.x, to.y - from.y * scale.y}};
}

std::array<Vec2, 4> SliceEdges(Rect whole, Vec2 corner) {
  const Vec2 first{whole.x, whole.y}, last = first + Vec2{whole.w, whole.h};
  const Vec2 inset{std::min(corner.x, whole.w / 2), std::min(corner.y, whole.h / 2)};
  return {first, first + inset, last - inset, last};
}

}  // namespace desktop
