#include "desktop/frame_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace desktop {
namespace {

using Time = FrameClock::Time;
using Seconds = std::chrono::duration<double>;

double At(Time time) { return Seconds(time.time_since_epoch()).count(); }
Time Moment(double seconds) { return Time(std::chrono::duration_cast<Time::duration>(Seconds(seconds))); }

// The game's loop for `seconds` on a display of `rate` Hz: each frame takes `work(frame)` seconds, and is presented at
// its end, or, with `vsync`, at the display's next refresh. Gives the times at which frames were presented.
template <class Work>
std::vector<double> Play(FrameClock& clock, double rate, bool vsync, double seconds, Work work) {
  std::vector<double> presented;
  double now = 1;  // the display has refreshed at every whole multiple of its period
  for (int frame = 0; now < 1 + seconds; ++frame) {
    now += work(frame);
    if (vsync) now = std::ceil(now * rate) / rate;
    presented.push_back(now);
    now = std::max(now, At(clock.Next(Moment(now), rate)));
  }
  return presented;
}

// From the second frame on: the clock's first tick is the first frame's end.
std::vector<double> Gaps(const std::vector<double>& times) {
  std::vector<double> gaps;
  for (size_t i = 2; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  return gaps;
}

TEST(FrameClock, WithoutVsyncEachRefreshGetsOneFrame) {
  for (const double rate : {60.0, 75.0, 144.0}) {
    for (const double work : {0.0005, 0.004, 0.9 / rate}) {
      FrameClock clock(false);
      const auto presented = Play(clock, rate, false, 10, [&](int) { return work; });
      EXPECT_NEAR(presented.size(), 10 * rate, 1) << rate << " Hz, " << work << " s";
      for (const double gap : Gaps(presented)) ASSERT_NEAR(gap, 1 / rate, 1e-6) << rate << " Hz, " << work << " s";
    }
  }
}

TEST(FrameClock, ALateFrameIsFollowedAtTheNextRefreshWithoutABurst) {
  FrameClock clock(false);
  // Frame 10 takes two and a half refreshes; the others a quarter of one.
  const auto presented = Play(clock, 60, false, 1, [](int frame) { return frame == 10 ? 2.5 / 60 : 0.25 / 60; });
  const auto gaps = Gaps(presented);
  EXPECT_NEAR(gaps[8], 3.25 / 60, 1e-6);
  // The next frame keeps to the refreshes: it begins at the third tick after the late one began.
  EXPECT_NEAR(gaps[9], 0.75 / 60, 1e-6);
  for (size_t i = 10; i < gaps.size(); ++i) ASSERT_NEAR(gaps[i], 1.0 / 60, 1e-6) << i;
}

TEST(FrameClock, VsyncThatWaitsIsLeftToPaceTheFrames) {
  FrameClock clock(true);
  const auto presented = Play(clock, 60, true, 10, [](int frame) { return frame % 7 == 0 ? 0.012 : 0.003; });
  EXPECT_TRUE(clock.presenting_waits());
  EXPECT_NEAR(presented.size(), 600, 1);
  for (const double gap : Gaps(presented)) ASSERT_NEAR(gap, 1.0 / 60, 1e-6);
}

TEST(FrameClock, VsyncThatDoesNotWaitIsFoundOutAndTheClockPacesTheFrames) {
  // The display shows 60 frames a second while the renderer presents 63, or hundreds.
  for (const double work : {1.0 / 63, 0.001}) {
    FrameClock clock(true);
    const auto presented = Play(clock, 60, false, 10, [&](int) { return work; });
    EXPECT_FALSE(clock.presenting_waits()) << work;
    const auto gaps = Gaps(presented);
    const auto paced = std::ranges::find_if(presented, [](double time) { return time > 4; }) - presented.begin();
    EXPECT_NEAR(presented.size() - paced, 7 * 60, 2) << work;
    for (size_t i = paced - 1; i < gaps.size(); ++i) ASSERT_NEAR(gaps[i], 1.0 / 60, 1e-6) << work;
  }
}

}  // namespace
}  // namespace desktop
