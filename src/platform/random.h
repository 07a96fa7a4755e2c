#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

// The game's one source of chance (SplitMix64). The standard distributions differ between libraries; this does not.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From low to high, both included.
  int Int(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1)); }
  double Real(double low = 0, double high = 1) { return low + (high - low) * (Next() >> 11) * 0x1p-53; }

  template <class Range>
  void Shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) std::swap(range[i], range[Int(0, i)]);
  }

 private:
  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace platform
