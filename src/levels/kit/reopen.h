#pragma once

#include <optional>
#include <string>

#include "levels/kit/condition.h"
#include "levels/kit/zone.h"

namespace kit {

// The zone that led into a puzzle or a search, opened again by itself once the player is back from the win.
//
// The win leaves the mark `gotozz` in its record. By default the zone opens once, on that mark, and clears it. A zone
// that has still to show the win, such as a door that swings open, says instead when it is `due`, so that it comes back
// at every entry until it has shown it. One whose own hooks read the mark leaves it for them to clear.
struct Reopening {
  std::string win_flag;
  std::string timer;             // of the room
  std::optional<Condition> due;  // left out: the mark is set
  bool keeps_mark = false;
};

// For the room's `open` hook. The zone opens under a short lock, as soon as the room is on screen.
Step ReopenAfterWin(const Zone& zone, const Reopening& reopening);

// The win's mark is set.
Condition MarkedByWin(std::string win_flag);

}  // namespace kit
