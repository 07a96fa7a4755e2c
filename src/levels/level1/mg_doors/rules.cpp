/*
 * Works out which slot the ring has brought an element to, what a push does there, and whether a
 * board's values are consistent.
 */
#include "levels/level1/mg_doors/rules.h"

#include <algorithm>
#include <functional>

namespace level1 {

int DoorsBoard::SlotOf(int element) const {
  const int start = std::ranges::find(START_ORDER, element) - START_ORDER.begin();
  // ELEMENTS is added because pos can be as low as -11: element 1 then gets (0 - 11 + 12) % 12 + 1
  // = 2.
  return (start + pos + ELEMENTS) % ELEMENTS + 1;
}

DoorsBoard::Push DoorsBoard::PushElement(int element) {
  const int slot = SlotOf(element);
  if (slot != element) return placed[slot - 1] ? Push::Blocked : Push::Bounced;
  placed[element - 1] = true;
  return Push::Placed;
}

bool DoorsBoard::IsRingEmpty() const { return std::ranges::all_of(placed, std::identity{}); }

bool DoorsBoard::Valid() const {
  return pos > -ELEMENTS && pos < ELEMENTS && (!win_first || IsRingEmpty()) &&
         std::ranges::all_of(chips, [](int state) { return state >= HOME && state <= CHIP_STATES; });
}

}  // namespace level1
