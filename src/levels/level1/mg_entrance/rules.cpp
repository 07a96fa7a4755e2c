/*
 * Decides which slots a chip can slide between, which chips are partners and when each stage is
 * won. Slide works out first_win afresh after each swap, and once it is true CanSlide refuses
 * further moves.
 */
#include "levels/level1/mg_entrance/rules.h"

#include <algorithm>
#include <functional>

namespace level1 {

std::optional<int> EntranceBoard::SharedQuarter(int slot, int other) {
  for (int quarter = 0; quarter < std::ssize(QUARTERS); ++quarter) {
    if (std::ranges::count(QUARTERS[quarter], slot) && std::ranges::count(QUARTERS[quarter], other)) return quarter;
  }
  return std::nullopt;
}

bool EntranceBoard::AreNeighbours(int slot, int other) {
  // The centre is in no quarter, so its links to the four hubs are spelled out: 7 and 2 are
  // neighbours, 7 and 4 are not.
  const auto is_hub = [](int place) { return place == 2 || place == 6 || place == 8 || place == 13; };
  if (slot == CENTRE || other == CENTRE) return is_hub(slot) || is_hub(other);
  return slot != other && SharedQuarter(slot, other);
}

int EntranceBoard::Partner(int chip) {
  // Partners point at each other (1 and 8, 2 and 3, 4 and 7, 5 and 6), so Pair gives the same
  // answer in either order.
  constexpr std::array<int, MEMORY_CHIPS> PARTNERS{8, 3, 2, 7, 6, 5, 4, 1};
  return PARTNERS[chip - 1];
}

int EntranceBoard::SlotOf(int chip) const { return std::ranges::find(state, chip) - state.begin() + 1; }

void EntranceBoard::Slide(int chip) {
  std::swap(state[SlotOf(chip) - 1], state[SlotOf(GAP) - 1]);
  first_win = KeysAreHome();
}

bool EntranceBoard::Pair(int chip, int other) {
  if (Partner(chip) != other) return false;
  state_2[chip - 1] = state_2[other - 1] = true;
  return true;
}

bool EntranceBoard::KeysAreHome() const {
  return std::ranges::all_of(TARGETS, [this](const Target& target) { return IsHome(target); });
}

bool EntranceBoard::Solved() const { return std::ranges::all_of(state_2, std::identity{}); }

bool EntranceBoard::Valid() const {
  if (!std::ranges::is_permutation(state, EntranceBoard{}.state) || first_win != KeysAreHome()) return false;
  for (int chip = 1; chip <= MEMORY_CHIPS; ++chip) {
    if (IsPaired(chip) && !(first_win && IsPaired(Partner(chip)))) return false;
  }
  return true;
}

}  // namespace level1
