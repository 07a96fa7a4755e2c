#pragma once

#include <algorithm>
#include <array>

namespace level1 {

// Four branches, which have to be picked from the top of the tangle down.
struct ThicketBoard {
  static constexpr std::array ORDER = {4, 3, 2, 1};

  int position = 0;  // how many of them are lit

  // A wrong branch starts the order again.
  bool Pick(int branch) {
    const bool right = !Solved() && ORDER[position] == branch;
    position = right ? position + 1 : 0;
    return right;
  }
  bool IsLit(int branch) const { return std::ranges::find(ORDER, branch) - ORDER.begin() < position; }
  bool Solved() const { return position == std::ssize(ORDER); }

  bool Valid() const { return position >= 0 && position <= std::ssize(ORDER); }
  void Fields(auto& field) { field("position", position); }
};

}  // namespace level1
