#pragma once

#include <array>

namespace level1 {

// The lock of the hall door. First a ring of twelve elements is turned, and each is pushed into its hole as it passes;
// then seventeen chips are turned home. Elements, slots and chips count from 1, and hole s faces slot s.
struct DoorsBoard {
  static constexpr int ELEMENTS = 12;
  static constexpr int CHIPS = 17;
  static constexpr int CHIP_STATES = 6;
  static constexpr int HOME = 1;
  // The element in each slot before the ring has turned. Slots run clockwise.
  static constexpr std::array<int, ELEMENTS> START_ORDER{1, 10, 6, 4, 7, 5, 2, 8, 11, 3, 9, 12};

  enum class Direction { Left = -1, Right = 1 };
  enum class Push {
    Placed,   // it faces its own hole
    Bounced,  // it faces another's
    Blocked,  // it faces one that is filled
  };

  int pos = 0;  // steps to the right, less whole turns
  std::array<bool, ELEMENTS> placed{};
  bool win_first = false;  // the chips are in play
  std::array<int, CHIPS> chips = AllHome();

  void Turn(Direction direction) { pos = (pos + static_cast<int>(direction)) % ELEMENTS; }
  int SlotOf(int element) const;
  Push PushElement(int element);
  bool IsRingEmpty() const;

  void TurnChip(int chip) { chips[chip - 1] = chips[chip - 1] % CHIP_STATES + 1; }

  bool Solved() const { return win_first && chips == AllHome(); }
  bool Valid() const;

  // The entrance hall reads "winFirst" too.
  void Fields(auto& field) {
    field("pos", pos);
    field("onClk", placed);
    field("winFirst", win_first);
    field("pazzle", chips);
  }

  static constexpr std::array<int, CHIPS> AllHome() {
    std::array<int, CHIPS> states{};
    states.fill(HOME);
    return states;
  }
};

}  // namespace level1
