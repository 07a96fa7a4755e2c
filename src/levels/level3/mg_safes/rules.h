#pragma once

#include <array>

namespace level3 {

// The safe's lock: twelve chips, a tray and twelve linked cells. A cell is lit when its chip has its friend on a linked
// cell and its foe on none. Chips, cells and slots count from 1.
struct SafesBoard {
  static constexpr int COUNT = 12;
  static constexpr int EMPTY = 0;
  using Row = std::array<int, COUNT>;

  // One of the placements that light every cell.
  static constexpr Row SOLUTION{12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1};

  Row state{};                                      // the chip on each cell
  Row base{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // the chip in each slot of the tray

  static int Friend(int chip);
  static int Foe(int chip);

  // 0 for a chip that is not on the board.
  int CellOf(int chip) const;
  int FirstFreeSlot() const;
  bool IsLit(int cell) const;

  // Takes the chip from wherever it lies; the board is not valid until it has been put down again.
  void Lift(int chip);

  bool Solved() const;
  bool Valid() const;

  void Fields(auto& field) {
    field("state", state);
    field("base", base);
  }
};

}  // namespace level3
