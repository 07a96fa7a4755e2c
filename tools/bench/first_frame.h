#pragma once

#include "bench/timing.h"

namespace bench {

// Makes this program call ShowFirstFrame and nothing else.
inline constexpr const char* FIRST_FRAME_OPTION = "--show-first-frame";

// Starts the game in a window as its own program does, prints a line after the first frame, and closes it.
void ShowFirstFrame();

struct FirstFrames {
  Seconds game;
  Seconds bare;  // the yardstick: a program of SDL alone that opens a window and presents a frame
};

// Times ShowFirstFrame in new processes, so that loading the program and its libraries counts, each start followed by
// one of the yardstick, built beside this program.
FirstFrames MeasureFirstFrame();

}  // namespace bench
