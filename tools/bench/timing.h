/*
 * Times work on a clock that never runs backwards, and reduces many times to a median or a worst.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Seconds = std::chrono::duration<double>;

Seconds TimeOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

inline Seconds Median(std::vector<Seconds> samples) {
  std::ranges::sort(samples);
  // Of four samples this takes the third, the upper middle one; with none, at() throws.
  return samples.at(samples.size() / 2);
}

Seconds MedianOf(int runs, auto&& measure) {
  std::vector<Seconds> samples;
  while (std::ssize(samples) < runs) samples.push_back(measure());
  return Median(std::move(samples));
}

// The longest of some times, and where in the game it was taken.
struct Worst {
  Seconds time{};
  std::string place;

  void Consider(Seconds other_time, const std::string& other_place) {
    // On a tie the earlier place stays, and a time of zero never enters.
    if (other_time > time) *this = {other_time, other_place};
  }
};

}  // namespace bench
