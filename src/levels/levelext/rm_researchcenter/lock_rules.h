#pragma once

#include <algorithm>
#include <array>

#include "levels/kit/sequence_rules.h"

// The two code locks. Both codes are also drawn as clues in the scene file.
namespace levelext {

// The study's keypad judges only the fourth press. It is kept with "clk_code_4".
struct Keypad {
  static constexpr int BUTTONS = 10;
  static constexpr std::array WIN_CODE = {7, 6, 9, 2};

  std::array<int, WIN_CODE.size()> array{};  // the buttons pressed so far; 0 for an empty slot
  bool door = false;                         // it has slid open

  bool IsLit(int button) const { return std::ranges::count(array, button) > 0; }
  void Press(int button) {
    if (Solved()) return;
    *std::ranges::find(array, 0) = button;
    if (array.back() != 0 && !Solved()) array = {};
  }
  bool Solved() const { return array == WIN_CODE; }

  bool Valid() const { return Solved() || array.back() == 0; }
  void Fields(auto& field) {
    field("array", array);
    field("door", door);
  }
};

// The door block's lock judges every press. It is kept with "clk_picking".
using ButtonLock = kit::SequenceBoard<8, 6, 4, 2>;
inline constexpr int LOCK_BUTTONS = 8;

}  // namespace levelext
