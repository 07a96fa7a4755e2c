#pragma once

#include <chrono>
#include <optional>

namespace desktop {

// Lays the frames on the display's refreshes, so that each refresh shows one new frame and none is drawn for nothing.
// Where presenting a frame already waits for the refresh, the clock does not wait as well, unless the frames turn out
// to come faster than the display shows them.
class FrameClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FrameClock(bool presenting_waits) : presenting_waits_(presenting_waits) {}

  // When to begin the next frame, the last one having been presented at `now` on a display that refreshes `rate` times
  // a second. A frame that was late is followed at the next refresh, not at once, so lateness never brings a burst.
  Time Next(Time now, double rate);
  bool presenting_waits() const { return presenting_waits_; }

 private:
  bool presenting_waits_;
  std::optional<Time> due_;
  // Frames counted since `counted_from_`, to find out whether presenting truly waits.
  std::optional<Time> counted_from_;
  int counted_ = 0;
};

}  // namespace desktop
