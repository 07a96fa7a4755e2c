/*
 * Holds the rules of the stick puzzle: a press flips its own stick and, depending on the
 * arrangement, changes others. From the start, 3, 4, 3 solves it.
 */
#pragma once

#include <algorithm>
#include <array>

namespace levelext {

// Four coupled sticks, all of which have to be raised. They count from 1.
struct SticksBoard {
  static constexpr int STICKS = 4;
  static constexpr int LOWERED = 1;
  static constexpr int RAISED = 2;

  std::array<int, STICKS> state = {LOWERED, LOWERED, LOWERED, LOWERED};

  bool IsRaised(int stick) const { return state[stick - 1] == RAISED; }
  // Sticks 1 and 2 swap once they differ, so only pressing a lowered 3 makes them equal again.
  // From all lowered, 3 raises 1, 2 and 3; 4 then trades 3 for itself.
  void Press(int stick) {
    switch (stick) {
      case 1:
      case 2:
        if (IsRaised(1) != IsRaised(2)) Flip(stick == 1 ? 2 : 1);
        break;
      case 3:
        if (IsRaised(3)) {
          Flip(4);
        } else {
          state[0] = state[1] = RAISED;
        }
        break;
      case 4:
        Flip(3);
        break;
    }
    Flip(stick);
  }
  bool Solved() const { return std::ranges::count(state, RAISED) == STICKS; }

  // Any arrangement can be won.
  bool Valid() const { return std::ranges::count(state, LOWERED) + std::ranges::count(state, RAISED) == STICKS; }
  void Fields(auto& field) { field("state", state); }

 private:
  void Flip(int stick) { state[stick - 1] = IsRaised(stick) ? LOWERED : RAISED; }
};

}  // namespace levelext
