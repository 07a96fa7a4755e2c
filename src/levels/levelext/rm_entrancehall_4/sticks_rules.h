#pragma once

#include <algorithm>
#include <array>

namespace levelext {

// Four coupled sticks, all of which have to be raised. They count from 1.
struct SticksBoard {
  static constexpr int STICKS = 4;

  std::array<bool, STICKS> raised{};

  void Press(int stick) {
    auto& [first, second, third, fourth] = raised;
    if (stick <= 2) {
      if (first != second) Flip(3 - stick);
    } else if (stick == 3 && !third) {
      first = second = true;
    } else {
      Flip(stick == 3 ? 4 : 3);
    }
    Flip(stick);
  }
  bool Solved() const { return std::ranges::count(raised, true) == STICKS; }

  bool Valid() const { return true; }  // any arrangement can be won
  void Fields(auto& field) { field("raised", raised); }

 private:
  void Flip(int stick) { raised[stick - 1] = !raised[stick - 1]; }
};

}  // namespace levelext
