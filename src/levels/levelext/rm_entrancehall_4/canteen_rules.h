#pragma once

#include <algorithm>
#include <array>

namespace levelext {

// Ten tiles on a ring of slots, exchanged two at a time. Tiles count from 1, slots from 0.
struct CanteenBoard {
  static constexpr int TILES = 10;
  static constexpr std::array<int, TILES> TARGET = {6, 8, 10, 2, 4, 9, 3, 7, 5, 1};

  std::array<int, TILES> state = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // the tile on each slot
  int flag = 0;                                                    // the selected tile, or 0

  int SlotOf(int tile) const { return std::ranges::find(state, tile) - state.begin(); }
  // Selects the tile, lets go of it, or exchanges it with the selected one.
  void Press(int tile) {
    if (flag != 0) std::swap(state[SlotOf(tile)], state[SlotOf(flag)]);
    flag = flag == 0 ? tile : 0;
  }
  bool Solved() const { return state == TARGET; }

  bool Valid() const { return std::ranges::is_permutation(state, TARGET) && flag >= 0 && flag <= TILES; }
  void Fields(auto& field) {
    field("state", state);
    field("flag", flag);
  }
};

}  // namespace levelext
