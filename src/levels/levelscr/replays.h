#pragma once

#include <string>
#include <vector>

#include "shared/location.h"

namespace levelscr {

struct Replay {
  std::string location;
  LocationFactory make;  // without one, the hub shows the card but does not offer it
};

// In the order of the hub's carousels, whose cards are numbered alike.
std::vector<Replay> MinigameReplays();
std::vector<Replay> SearchReplays();

}  // namespace levelscr
