#pragma once

#include <array>
#include <functional>
#include <vector>

namespace levelext {

// The last duel: two blocks, each a random route whose points are to be clicked from memory. Points count from 1.
struct DuelBoard {
  static constexpr int BLOCKS = 2;
  static constexpr std::array<int, BLOCKS> COUNT_POINTS_IN_BLOCK{10, 11};
  // A whole number from low to high, both included.
  using Dice = std::function<int(int low, int high)>;

  struct Point {
    int x = 0;
    int y = 0;

    void Fields(auto& field) {
      field("pos_x", x);
      field("pos_y", y);
    }
  };

  int count_win = 0;            // blocks won
  std::vector<int> mass_click;  // the attempt so far
  std::vector<Point> coord;     // the current block's route

  int Block() const { return count_win + 1; }
  int Points() const { return COUNT_POINTS_IN_BLOCK[count_win]; }
  // A new route for the current block, with nothing clicked.
  void Deal(const Dice& dice);

  bool IsClicked(int point) const;
  bool IsAttemptOver() const { return std::ssize(mass_click) == Points(); }
  // Of a finished attempt: each point has been clicked at its place, counted from either end.
  bool IsWin() const;

  bool Solved() const { return count_win == BLOCKS; }
  bool Valid() const;

  void Fields(auto& field) {
    field("count_win", count_win);
    field("mass_click", mass_click);
    field("coord", coord);
  }
};

}  // namespace levelext
