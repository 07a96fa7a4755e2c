#pragma once

#include <array>

namespace levelext {

// The three pages of the star chart. A page's stars are linked into a ring from star 1, up or down their numbers.
struct TelescopeBoard {
  static constexpr int PAGES = 3;
  static constexpr std::array<int, PAGES> NUMBER_STARS{13, 14, 14};

  int page = 1;
  int count_star = 1;  // in the ring so far
  bool turn = false;   // the ring runs down: 1, n, n - 1 ...

  int Stars() const { return NUMBER_STARS[page - 1]; }
  // The star at that place of the ring, from 1.
  int StarAt(int place) const { return turn && place > 1 ? Stars() + 2 - place : place; }
  int LastStar() const { return StarAt(count_star); }
  bool IsRingComplete() const { return count_star == Stars(); }

  // False, with nothing changed, when the star does not continue the ring.
  bool Link(int star) {
    if (count_star == 1 && (star == 2 || star == Stars())) turn = star != 2;
    if (star != StarAt(count_star + 1)) return false;
    ++count_star;
    return true;
  }

  bool Solved() const { return page == PAGES && IsRingComplete(); }
  bool Valid() const { return page >= 1 && page <= PAGES && count_star >= 1 && count_star < Stars(); }

  void Fields(auto& field) {
    field("lvl", page);
    field("count_star", count_star);
    field("turn", turn);
  }
};

}  // namespace levelext
