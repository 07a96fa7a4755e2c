#include "desktop/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace desktop {
namespace {

constexpr int RATE = 44100;
constexpr double FULL_SCALE = 32767;
constexpr double CEILING = 0.891;

// A stereo sine of `level` (a share of full scale) for `seconds`, as the mixer leaves it: at half its level.
std::vector<int16_t> Mixed(double level, double seconds, double hertz = 440) {
  std::vector<int16_t> samples;
  for (int frame = 0; frame < seconds * RATE; ++frame) {
    const double value = 0.5 * level * std::sin(2 * std::numbers::pi * hertz * frame / RATE);
    samples.push_back(static_cast<int16_t>(std::lround(value * FULL_SCALE)));
    samples.push_back(samples.back());
  }
  return samples;
}

double Peak(const std::vector<int16_t>& samples, size_t from = 0) {
  int peak = 0;
  for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak / FULL_SCALE;
}

TEST(LimiterTest, GivesBackTheHeadroomAndLeavesWhatIsUnderTheCeilingAsItWas) {
  Limiter limiter(0.5, CEILING, 0.08, RATE);
  std::vector<int16_t> samples = Mixed(0.7, 0.5);
  const std::vector<int16_t> before = samples;
  limiter.Process(samples.data(), samples.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) ASSERT_EQ(samples[i], 2 * before[i]) << "sample " << i;
  EXPECT_EQ(limiter.gain(), 1);
}

// Sources that add up to more than full scale: the mixer leaves them under it at half, and nothing passes the ceiling
// once the headroom is given back; a quiet stretch after them comes back to its own level.
TEST(LimiterTest, HoldsLoudPeaksUnderTheCeilingAndRecovers) {
  for (const double level : {0.95, 1.4, 1.9}) {
    Limiter limiter(0.5, CEILING, 0.08, RATE);
    std::vector<int16_t> samples = Mixed(level, 0.3);
    const std::vector<int16_t> quiet = Mixed(0.3, 1);
    samples.insert(samples.end(), quiet.begin(), quiet.end());
    limiter.Process(samples.data(), samples.size() / 2);
    EXPECT_LE(Peak(samples), CEILING + 1 / FULL_SCALE) << level;
    EXPECT_GT(Peak(samples), CEILING - 0.01) << level;  // held at the ceiling, not far under it
    const size_t last_tenth = samples.size() - RATE / 5;
    EXPECT_NEAR(Peak(samples, last_tenth), 0.3, 0.005) << level;
  }
}

}  // namespace
}  // namespace desktop
