#pragma once

#include <algorithm>
#include <array>

namespace level3 {

// Twelve slots, each of which takes only the title of its own number.
struct CataloguesBoard {
  static constexpr int TITLES = 12;
  static constexpr int EMPTY = 0;

  std::array<int, TITLES> state{};  // the title in each slot

  bool IsPlaced(int title) const { return state[title - 1] == title; }
  void Place(int title) { state[title - 1] = title; }

  bool Solved() const { return std::ranges::count(state, EMPTY) == 0; }
  bool Valid() const {
    for (int slot = 1; slot <= TITLES; ++slot) {
      if (state[slot - 1] != EMPTY && !IsPlaced(slot)) return false;
    }
    return true;
  }

  void Fields(auto& field) { field("state", state); }
};

}  // namespace level3
