#pragma once

#include <chrono>

namespace playtest {

// Sent on the platform's bus after each of the player's ticks, for tools that watch the game being played.
struct Ticked {
  std::chrono::duration<double> cost;  // in real time
};

}  // namespace playtest
