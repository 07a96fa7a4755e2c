#pragma once

#include <algorithm>
#include <array>

namespace level3 {

// The lock of the fire point: four discs of three segments, to be turned through three layouts in order. Discs count
// from 1. A segment holds one of nine symbols, or 0 for a blank.
struct FireBoard {
  static constexpr int DISCS = 4;
  static constexpr int SEGMENTS = 3;
  static constexpr int LAYOUTS = 3;
  using Disc = std::array<int, SEGMENTS>;
  using Layout = std::array<Disc, DISCS>;

  static constexpr Layout START{{{8, 5, 9}, {2, 4, 0}, {6, 1, 0}, {7, 3, 0}}};
  static constexpr std::array<Layout, LAYOUTS> TARGETS{{
      {{{8, 5, 9}, {0, 2, 4}, {0, 6, 1}, {7, 3, 0}}},
      {{{9, 8, 5}, {0, 2, 4}, {1, 0, 6}, {0, 7, 3}}},
      {{{9, 8, 5}, {0, 2, 4}, {0, 6, 1}, {0, 7, 3}}},
  }};

  std::array<int, DISCS> count_rotate{};  // thirds of a turn, counter-clockwise
  int passed = 0;                         // layouts

  Disc Segments(int disc) const {
    Disc segments = START[disc - 1];
    std::ranges::rotate(segments, segments.begin() + (count_rotate[disc - 1] % SEGMENTS + SEGMENTS) % SEGMENTS);
    return segments;
  }

  // Odd discs turn counter-clockwise, even ones clockwise. Answers whether that made the layout that is due.
  bool Turn(int disc) {
    count_rotate[disc - 1] += disc % 2 == 1 ? 1 : -1;
    for (int each = 1; each <= DISCS; ++each) {
      if (Solved() || Segments(each) != TARGETS[passed][each - 1]) return false;
    }
    ++passed;
    return true;
  }

  bool Solved() const { return passed == LAYOUTS; }
  bool Valid() const { return passed >= 0 && passed <= LAYOUTS; }
  void Fields(auto& field) {
    field("count_rotate", count_rotate);
    field("passed", passed);
  }
};

}  // namespace level3
