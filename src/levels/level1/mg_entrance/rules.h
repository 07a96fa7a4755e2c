#pragma once

#include <array>
#include <optional>

namespace level1 {

// The lock of the hill's gates. First twelve chips slide among thirteen slots until the four key chips are in the
// corners; then chips 1 to 8 are a memory game. Slots and chips count from 1.
struct EntranceBoard {
  static constexpr int SLOTS = 13;
  static constexpr int CHIPS = 12;
  static constexpr int MEMORY_CHIPS = 8;
  static constexpr int GAP = -1;
  static constexpr int CENTRE = 7;

  // The four slots of a quarter are all neighbours: a hub and a corner, then an inner slot and a hub.
  static constexpr std::array<std::array<int, 4>, 4> QUARTERS{
      {{6, 1, 4, 2}, {8, 3, 5, 2}, {6, 9, 10, 13}, {8, 12, 11, 13}}};

  struct Target {
    int slot;
    int chip;
  };
  static constexpr std::array<Target, 4> TARGETS{{{1, 9}, {3, 10}, {9, 11}, {12, 12}}};

  using Layout = std::array<int, SLOTS>;

  Layout state{5, 10, 1, 2, 3, 4, GAP, 8, 11, 9, 6, 7, 12};  // the chip in each slot
  bool first_win = false;
  std::array<bool, MEMORY_CHIPS> state_2{};  // the chips whose pair has been found

  // The index of the quarter that holds both slots.
  static std::optional<int> SharedQuarter(int slot, int other);
  static bool AreNeighbours(int slot, int other);
  static int Partner(int chip);

  int SlotOf(int chip) const;
  bool IsHome(const Target& target) const { return state[target.slot - 1] == target.chip; }
  bool CanSlide(int chip) const { return !first_win && AreNeighbours(SlotOf(chip), SlotOf(GAP)); }
  void Slide(int chip);

  bool IsPaired(int chip) const { return chip <= MEMORY_CHIPS && state_2[chip - 1]; }
  // False, and nothing changes, when the two are no pair.
  bool Pair(int chip, int other);

  bool Solved() const;
  bool Valid() const;

  void Fields(auto& field) {
    field("state", state);
    field("first_win", first_win);
    field("state_2", state_2);
  }

 private:
  bool KeysAreHome() const;
};

}  // namespace level1
