#pragma once

#include <array>
#include <vector>

namespace level2 {

// The chase: a walk over a map of points that has to reach three towers in a limited number of moves.
struct PursueBoard {
  static constexpr int POINTS = 32;
  static constexpr int MAX_MOVES = 14;
  static constexpr std::array<int, 3> TOWERS{19, 21, 27};

  int pos = 1;
  int turn = 1;  // the number of the next move
  std::array<bool, TOWERS.size()> visited{};

  static const std::vector<int>& LinksOf(int point);

  int moves() const { return turn - 1; }
  // To one of the points that `pos` is linked to.
  void Move(int point);

  bool Solved() const;
  bool Lost() const { return moves() >= MAX_MOVES && !Solved(); }
  bool Valid() const { return pos >= 1 && pos <= POINTS && turn >= 1 && turn <= MAX_MOVES; }

  void Fields(auto& field) {
    field("pos", pos);
    field("turn", turn);
    field("isTower_19", visited[0]);
    field("isTower_21", visited[1]);
    field("isTower_27", visited[2]);
  }
};

}  // namespace level2
