#pragma once

#include <string>
#include <vector>

#include "shared/location.h"

namespace levelscr {

struct Replay {
  std::string location;
  LocationFactory make;
};

// In the order of the hub's carousels, whose cards are numbered alike.
std::vector<Replay> MinigameReplays();
std::vector<Replay> SearchReplays();

}  // namespace levelscr
