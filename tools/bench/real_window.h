#pragma once

#include <string>
#include <vector>

#include "bench/timing.h"

namespace bench {

// Makes this program call ShowInWindow with the place that follows it, and nothing else.
inline constexpr const char* SHOW_WINDOW_OPTION = "--show-window";

// The screens measured in the real window: the main menu, and the room that is dearest to draw.
inline constexpr const char* MAIN_MENU = "menu";
inline constexpr const char* BUSIEST_ROOM = "room";

struct WindowFigures {
  std::string place;   // one of the above
  std::string screen;  // its size, such as "3840x2160"
  double frames_per_second = 0;
  Seconds longest_gap{};  // between two frames sent to the display
};

// Plays the place full screen in a window of the display that DISPLAY names, with the pointer sweeping across it, and
// prints what ShowInWindow's caller reads.
void ShowInWindow(const std::string& place);

// Each place in a full-screen window on the memory canvas, the copy to the display included: on the display given, or
// else on a server of its own at 1366 x 768 and at 3840 x 2160.
std::vector<WindowFigures> MeasureRealWindow();

}  // namespace bench
