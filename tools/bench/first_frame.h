#pragma once

#include "bench/timing.h"

namespace bench {

// Makes this program call ShowFirstFrame and nothing else.
inline constexpr const char* FIRST_FRAME_OPTION = "--show-first-frame";

// Starts the game in a window as its own program does, prints a line after the first frame, and closes it.
void ShowFirstFrame();

// Times ShowFirstFrame in new processes, so that loading the program and its libraries counts.
Seconds MeasureFirstFrame();

}  // namespace bench
