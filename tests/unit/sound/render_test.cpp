#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "sound/measure.h"
#include "sound/render.h"
#include "unit/sound/catalogue_test.h"

namespace sound {
namespace {

using platform::Channel;

Layer Drops() { return {.source = Source::Shaker, .preset = 21, .repeat = 12, .every = 0.5, .jitter = 1}; }
Layer Hum() { return {.source = Source::Saw, .pitch = 55, .gain = 0.3, .filter = Filter::Low, .cutoff = 400}; }
Layer Wind() {
  return {.source = Source::Noise, .filter = Filter::Band, .cutoff = 500, .swell = 0.7, .swell_rate = 0.4, .drift = 1};
}

Recipe Bed(std::vector<Layer> layers) {
  return {.path = "test/bed",
          .channel = Channel::Env,
          .length = 6,
          .loop = true,
          .reverb = 0.3,
          .seed = 7,
          .layers = std::move(layers)};
}

TEST(Render, IsTheSameForARecipeOnEveryThreadAndDiffersWithTheSeed) {
  const Recipe recipe = Bed({Drops(), Wind(), {.source = Source::Murmur, .length = 2, .pitch = 180}});
  const Pcm alone = Render(recipe);
  std::vector<Pcm> side_by_side(4);
  {
    std::vector<std::jthread> threads;
    for (Pcm& pcm : side_by_side) threads.emplace_back([&] { pcm = Render(recipe); });
  }
  for (const Pcm& pcm : side_by_side) EXPECT_TRUE(pcm.samples == alone.samples);
  Recipe other = recipe;
  other.seed = 8;
  EXPECT_FALSE(Render(other).samples == alone.samples);
}

TEST(Render, BringsEachChannelToItsLoudnessWithoutPassingThePeakLimit) {
  const Recipe thud{
      .channel = Channel::Sfx,
      .length = 0.8,
      .layers = {
          {.source = Source::Noise, .length = 0.01, .release = 0.3, .gain = 20, .filter = Filter::Low, .cutoff = 200},
          {.source = Source::Bar, .preset = 8, .pitch = 110}}};
  const Recipe whisper{
      .channel = Channel::Voice, .length = 3, .layers = {{.source = Source::Murmur, .pitch = 200, .gain = 0.01}}};
  for (const Recipe& recipe : {thud, whisper, Bed({Wind()})}) {
    const Measures measures = Measure(Render(recipe));
    EXPECT_NEAR(measures.loudness, TargetLoudness(recipe.channel), 1.0);
    EXPECT_LE(measures.peak, PEAK_LIMIT);
  }
}

TEST(Render, GivesTheSameSoundAsTheDevicesSamples) {
  const Recipe click{.channel = Channel::Sfx, .length = 0.3, .layers = {{.source = Source::Bar, .pitch = 900}}};
  for (const Recipe& recipe : {click, Bed({Hum(), Wind()})}) {
    const Pcm pcm = Render(recipe);
    std::vector<int16_t> expected(pcm.samples.size());
    std::ranges::transform(pcm.samples, expected.begin(), ToSample16);
    EXPECT_TRUE(RenderSamples16(recipe) == expected);
  }
}

TEST(Render, ALoopEndsWhereItBegan) {
  for (const Recipe& recipe : {Bed({Hum()}), Bed({Drops(), Wind()}), Bed({Hum(), Wind(), Drops()})}) {
    const Pcm pcm = Render(recipe);
    EXPECT_NEAR(pcm.seconds(), recipe.length, 0.001);
    const Measures measures = Measure(pcm);
    EXPECT_LT(measures.seam_jump, 4);
    EXPECT_LT(std::abs(measures.seam_level), measures.usual_level_step + 1.5);
  }
}

TEST(Measure, FindsAStepWhereALoopJoinsItsStart) {
  const auto hum = [](double seconds, double fade_in) {
    Pcm pcm;
    const auto frames = static_cast<size_t>(seconds * SAMPLE_RATE);
    for (size_t i = 0; i < frames; ++i) {
      const double time = static_cast<double>(i) / SAMPLE_RATE;
      const auto sample =
          static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 50 * time) * std::min(time / fade_in, 1.0));
      pcm.samples.insert(pcm.samples.end(), {sample, sample});
    }
    return pcm;
  };
  const Measures whole = Measure(hum(2, 1e-9));  // a hundred cycles
  EXPECT_LT(whole.seam_jump, 2);
  EXPECT_LT(std::abs(whole.seam_level), 0.1);
  EXPECT_NEAR(whole.peak, 20 * std::log10(0.5), 0.01);
  EXPECT_NEAR(whole.loudness, 20 * std::log10(0.5 / std::sqrt(2)), 0.05);
  EXPECT_GT(Measure(hum(2.0042, 1e-9)).seam_jump, 10);  // cut in mid-cycle
  const Measures faded = Measure(hum(2, 0.3));          // fades in where the end is loud
  EXPECT_GT(std::abs(faded.seam_level), faded.usual_level_step + 6);
  EXPECT_LT(Measure(Pcm{std::vector<float>(8820, 0.0f)}).loudness, -100);
}

// Presets past the ends of their ranges are held to what the models can make, rather than reaching past their tables.
TEST(Render, TakesEveryPresetUpToTheEndsOfItsRange) {
  for (const Source source : {Source::Bar, Source::Bowl, Source::Shaker, Source::Plate}) {
    for (const int preset : {-1, 0, 2, 11, 12, 40}) {
      const Recipe recipe{.channel = Channel::Sfx, .length = 0.3, .layers = {{.source = source, .preset = preset}}};
      const Measures measures = Measure(Render(recipe));
      EXPECT_LE(measures.peak, PEAK_LIMIT) << static_cast<int>(source) << " " << preset;
    }
  }
}

}  // namespace
}  // namespace sound
