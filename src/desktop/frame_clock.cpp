#include "desktop/frame_clock.h"

#include <cmath>

namespace desktop {
namespace {

using Seconds = std::chrono::duration<double>;

// Presenting is taken to wait for the display unless, over this long, more frames come than it refreshes. A refresh
// rate is told in whole numbers, which may be a little less than the truth.
constexpr double WATCHED_SECONDS = 2;
constexpr double LEEWAY = 1.03;

}  // namespace

FrameClock::Time FrameClock::Next(Time now, double rate) {
  const auto period = std::chrono::duration_cast<Time::duration>(Seconds(1 / rate));
  if (presenting_waits_) {
    if (!counted_from_) counted_from_ = now;
    const double watched = Seconds(now - *counted_from_).count();
    if (watched < WATCHED_SECONDS) {
      ++counted_;
      return now;
    }
    if (counted_ <= LEEWAY * rate * watched) {
      counted_from_ = now;
      counted_ = 0;
      return now;
    }
    presenting_waits_ = false;
  }

  if (!due_) due_ = now;
  *due_ += period;
  if (*due_ < now) *due_ += period * static_cast<Time::rep>(std::ceil(Seconds(now - *due_) / Seconds(period)));
  return *due_;
}

}  // namespace desktop
