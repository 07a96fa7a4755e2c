#pragma once

#include <algorithm>
#include <array>

namespace levelext {

// Six gears on six places, to be put in order and turned upright. Gears, places and turns count from 1.
struct GearsBoard {
  static constexpr int GEARS = 6;
  static constexpr int TURNS = 3;
  static constexpr std::array<int, GEARS> TARGET = {2, 3, 6, 1, 4, 5};

  std::array<int, GEARS> pos = {1, 2, 3, 4, 5, 6};  // the gear on each place
  std::array<int, GEARS> ang = {1, 1, 1, 1, 1, 1};  // the turn of each gear; 1 is upright

  int PlaceOf(int gear) const { return std::ranges::find(pos, gear) - pos.begin() + 1; }
  void Turn(int gear) { ang[gear - 1] = ang[gear - 1] % TURNS + 1; }
  // The gear that was there takes the place that is freed.
  void Put(int gear, int place) { std::swap(pos[PlaceOf(gear) - 1], pos[place - 1]); }
  bool Solved() const { return pos == TARGET && std::ranges::count(ang, 1) == GEARS; }

  bool Valid() const {
    return std::ranges::is_permutation(pos, TARGET) &&
           std::ranges::all_of(ang, [](int turn) { return turn >= 1 && turn <= TURNS; });
  }
  void Fields(auto& field) {
    field("pos", pos);
    field("ang", ang);
  }
};

}  // namespace levelext
