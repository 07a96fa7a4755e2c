#pragma once

#include <cstdint>
#include <string_view>

namespace sound {

// A small seeded generator, the same on every machine, for everything a render varies.
class Chance {
 public:
  explicit Chance(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // In [-1, 1).
  double Signed() { return Unit() * 2 - 1; }
  int Below(int count) { return static_cast<int>(Unit() * count); }

 private:
  uint64_t state_;
};

// The same number for the same text on every machine and run.
constexpr uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace sound
