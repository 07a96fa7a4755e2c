#pragma once

#include <algorithm>
#include <array>

namespace kit {

// Things that have to be picked in one order, each once.
template <int... Order>
struct SequenceBoard {
  static constexpr std::array ORDER = {Order...};

  int position = 0;  // how many of them are lit

  // A wrong pick starts the order again.
  bool Pick(int number) {
    const bool right = !Solved() && ORDER[position] == number;
    position = right ? position + 1 : 0;
    return right;
  }
  bool IsLit(int number) const { return std::ranges::find(ORDER, number) - ORDER.begin() < position; }
  bool Solved() const { return position == std::ssize(ORDER); }

  bool Valid() const { return position >= 0 && position <= std::ssize(ORDER); }
  void Fields(auto& field) { field("position", position); }
};

}  // namespace kit
