#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace level3 {

// The lock of the truck's door: five chips on a chain of places, where neighbours swap. Chips count from 1.
struct TruckBoard {
  static constexpr int CHIPS = 5;
  using Order = std::array<int, CHIPS>;
  static constexpr Order TARGET{3, 2, 4, 1, 5};

  enum class Press { Selected, Released, Swapped, TooFar };

  int first = 0;               // the selected chip, or 0
  Order array{1, 2, 3, 4, 5};  // the chip on each place

  // Its index in `array`.
  int PlaceOf(int chip) const { return static_cast<int>(std::ranges::find(array, chip) - array.begin()); }

  Press PressChip(int chip) {
    if (first == 0) {
      first = chip;
      return Press::Selected;
    }
    const int from = PlaceOf(std::exchange(first, 0));
    const int to = PlaceOf(chip);
    if (from == to) return Press::Released;
    if (std::abs(from - to) != 1) return Press::TooFar;
    std::swap(array[from], array[to]);
    return Press::Swapped;
  }

  bool Solved() const { return array == TARGET; }
  bool Valid() const { return first >= 0 && first <= CHIPS && std::ranges::is_permutation(array, TARGET); }
  void Fields(auto& field) {
    field("first", first);
    field("array", array);
  }
};

}  // namespace level3
