#pragma once

#include <array>
#include <vector>

namespace level3 {

// The ventilation duct: the elf follows a program of six arrows, each as far as the next wall or junction.
struct DuctBoard {
  static constexpr int SLOTS = 6;
  static constexpr int EMPTY = 0, LEFT = 1, UP = 2, RIGHT = 3, DOWN = 4;
  using Program = std::array<int, SLOTS>;
  static constexpr Program WINNING{LEFT, DOWN, LEFT, DOWN, LEFT, UP};

  struct Cell {
    int row;  // from 1, at the top
    int column;

    friend bool operator==(Cell, Cell) = default;
  };
  static constexpr Cell START{1, 9};

  // One arrow's stretch of the walk.
  struct Leg {
    int direction;
    std::vector<Cell> steps_from;
  };

  Program states{};
  bool arrived = false;  // the winning program has been walked; not saved

  int Filled() const;
  bool Full() const { return Filled() == SLOTS; }
  // Answers false when there is no room for it.
  bool AddArrow(int direction);
  // Walks a full program. It ends early at an arrow that points into a wall.
  std::vector<Leg> Walk();

  bool Solved() const { return arrived; }
  bool Valid() const;
  void Fields(auto& field) { field("states", states); }
};

}  // namespace level3
