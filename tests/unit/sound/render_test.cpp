#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "sound/filter.h"
#include "sound/master.h"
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

// Tiers as the table gives them: a short effect by its loudest moment, the rest by the whole.
const Tier EFFECT{.name = "effect", .momentary = -15, .integrated = -19};
const Tier WHOLE{.name = "whole", .integrated = -22};

// The longest run of equal samples in a row at the loudest of either channel: a flattened peak shows as a run.
size_t FlatRun(const Pcm& pcm) {
  float peak = 0;
  for (const float sample : pcm.samples) peak = std::max(peak, std::abs(sample));
  size_t longest = 0;
  for (size_t channel = 0; channel < 2; ++channel) {
    size_t run = 0;
    for (size_t frame = 1; frame < pcm.frames(); ++frame) {
      const float here = pcm.samples[2 * frame + channel], before = pcm.samples[2 * frame - 2 + channel];
      run = here == before && std::abs(here) > 0.9f * peak ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST(Render, BringsEachSoundToItsTierUnderTheTruePeakCeiling) {
  // A hard thud, far too loud as mixed: its peaks meet the limiter.
  Recipe thud{
      .channel = Channel::Sfx,
      .length = 0.8,
      .tier = EFFECT,
      .layers = {
          {.source = Source::Noise, .length = 0.01, .release = 0.3, .gain = 20, .filter = Filter::Low, .cutoff = 200},
          {.source = Source::Bar, .preset = 8, .pitch = 110}}};
  // A square held at full strength, whose crests between samples pass its samples.
  Recipe buzz{.channel = Channel::Sfx,
              .length = 1,
              .tier = EFFECT,
              .layers = {{.source = Source::Square, .pitch = 11025 / 2.0, .gain = 12}}};
  Recipe whisper{.channel = Channel::Voice,
                 .length = 3,
                 .tier = WHOLE,
                 .layers = {{.source = Source::Murmur, .pitch = 200, .gain = 0.01}}};
  Recipe bed = Bed({Wind()});
  bed.tier = WHOLE;
  Recipe under = thud;
  under.level = -10;  // a sound meant to lie under the others of its tier
  for (const Recipe& recipe : {thud, buzz, whisper, bed, under}) {
    const Pcm pcm = Render(recipe);
    const Loudness reading = Meter(pcm, {.loop = recipe.loop});
    const auto target = TargetOf(recipe, pcm.seconds());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->momentary, recipe.channel == Channel::Sfx && !recipe.loop);
    EXPECT_NEAR(ReadingOf(reading, *target), target->lufs, 0.5) << recipe.tier->name << " " << recipe.level;
    EXPECT_LE(reading.true_peak, TRUE_PEAK_CEILING);
    EXPECT_LE(FlatRun(pcm), 2u) << "flattened against the ceiling";
  }
  // A long one-shot is taken by the whole of it, as a bed is.
  EXPECT_FALSE(TargetOf(thud, LONGEST_BY_MOMENTS + 1)->momentary);
}

// What lies below hearing is taken out, of a one-shot and of a loop, and the loop still joins without a seam.
TEST(Render, TakesOutAnOffsetAndKeepsTheLoopWhole) {
  const Layer offset{.source = Source::Tone, .pitch = 10, .gain = 0.5};  // a slow swing, heard as a drift
  const Layer tone{.source = Source::Tone, .pitch = 440, .gain = 0.5};
  Recipe beep{.channel = Channel::Sfx, .length = 0.5, .tier = EFFECT, .layers = {offset, tone}};
  Recipe bed = Bed({offset, tone, Wind()});
  bed.tier = WHOLE;
  for (const Recipe& recipe : {beep, bed}) {
    const Pcm pcm = Render(recipe);
    const Loudness reading = Meter(pcm, {.loop = recipe.loop});
    EXPECT_LT(reading.dc, 1e-3) << recipe.loop;
    EXPECT_LT(reading.drift, 1e-3) << recipe.loop;
  }
  const Measures seam = Measure(Render(bed));
  EXPECT_LT(seam.seam_jump, 4);
  EXPECT_LT(std::abs(seam.seam_level), seam.usual_level_step + 1.5);
}

TEST(Render, GivesTheSameSoundAsTheDevicesSamples) {
  const Recipe click{.channel = Channel::Sfx, .length = 0.3, .layers = {{.source = Source::Bar, .pitch = 900}}};
  for (const Recipe& recipe : {click, Bed({Hum(), Wind()})}) {
    const Pcm pcm = Render(recipe);
    Samples16 expected(pcm.samples.size());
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

double Peak(const Pcm& pcm, double from = 0, double to = 1e9) {
  double peak = 0;
  const auto first = static_cast<size_t>(from * SAMPLE_RATE), last = static_cast<size_t>(to * SAMPLE_RATE);
  for (size_t frame = first; frame < std::min(pcm.frames(), last); ++frame) {
    peak = std::max({peak, std::abs(double{pcm.samples[2 * frame]}), std::abs(double{pcm.samples[2 * frame + 1]})});
  }
  return peak;
}

// The sound above 60 Hz: what a model leaves below that once its note is let go is the settling of the filter that
// takes out what lies below hearing (a blown bottle's breath carries an offset), not the note ringing on.
Pcm Heard(const Pcm& pcm) {
  Pcm heard = pcm;
  for (size_t channel = 0; channel < 2; ++channel) {
    Filters filter;
    filter.SetButterworth(Filter::High, 60);
    for (size_t frame = 0; frame < pcm.frames(); ++frame) {
      float& sample = heard.samples[2 * frame + channel];
      sample = static_cast<float>(filter.Tick(sample));
    }
  }
  return heard;
}

// A note given a length is let go then, and one held to the end of a timed sound is let go in time for its release
// to end with the sound; a struck bowl or string rings on no more than a held bottle does.
TEST(Render, EveryModelFallsSilentWithinItsLengthAndItsRelease) {
  struct Case {
    double sound, note;
  };
  for (const Case timing : {Case{1.5, 0.3}, Case{0.4, 0}}) {
    for (int source = 0; source <= static_cast<int>(Source::Murmur); ++source) {
      const Layer layer{.source = static_cast<Source>(source), .length = timing.note, .pitch = 220};
      const Recipe recipe{.channel = Channel::Sfx, .length = timing.sound, .seed = 3, .layers = {layer}};
      const Pcm pcm = Heard(Render(recipe));
      const double let_go = timing.note > 0 ? timing.note : timing.sound - layer.release;
      const double after = Peak(pcm, let_go + 0.8 * layer.release);
      EXPECT_LT(after, Peak(pcm) * 0.01) << "source " << source << " in " << timing.sound << " s";
    }
  }
}

// The left channel above 13 kHz, through eight poles of high-pass: steep enough to keep out a bar's mode at 10 kHz.
std::vector<double> HighBand(const Pcm& pcm) {
  constexpr double CUTOFF = 13000, Q = 0.707;
  constexpr int SECTIONS = 4;
  const double w0 = 2 * std::numbers::pi * CUTOFF / SAMPLE_RATE, cosine = std::cos(w0);
  const double alpha = std::sin(w0) / (2 * Q), a0 = 1 + alpha;
  const double b0 = (1 + cosine) / 2 / a0, b1 = -(1 + cosine) / a0, a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
  std::vector<double> high(pcm.frames());
  for (size_t frame = 0; frame < pcm.frames(); ++frame) high[frame] = pcm.samples[2 * frame];
  for (int section = 0; section < SECTIONS; ++section) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : high) {
      const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = sample, y2 = y1, y1 = y;
      sample = y;
    }
  }
  return high;
}

double Energy(const std::vector<double>& samples, double from, double to) {
  double sum = 0;
  const auto first = static_cast<size_t>(from * SAMPLE_RATE), last = static_cast<size_t>(to * SAMPLE_RATE);
  for (size_t i = first; i < std::min(samples.size(), last); ++i) sum += samples[i] * samples[i];
  return sum;
}

// Letting a note go only lowers what rings: the top band in the 10 ms after the note-off is not louder than in the
// 10 ms before it, where a click would spread over it, unless it stays 60 dB under the whole ring. Low and high
// notes, for a bar's upper modes lie past the highest frequency only in high ones.
TEST(Render, EveryModelLetsItsNoteGoWithoutAClick) {
  constexpr double NOTE = 0.3, WINDOW = 0.01;
  struct Kind {
    Source source;
    int presets;
  };
  const std::vector<Kind> kinds = {{Source::Bar, 9},    {Source::Bowl, 4},  {Source::Pluck, 1},   {Source::String, 1},
                                   {Source::Bell, 1},   {Source::Chime, 1}, {Source::Whistle, 1}, {Source::Bottle, 1},
                                   {Source::Bow, 1},    {Source::Plate, 1}, {Source::Tone, 1},    {Source::Saw, 1},
                                   {Source::Square, 1}, {Source::Murmur, 1}};
  for (const double pitch : {330.0, 2600.0}) {
    for (const Kind kind : kinds) {
      for (int preset = 0; preset < kind.presets; ++preset) {
        const Layer layer{.source = kind.source, .preset = preset, .length = NOTE, .pitch = pitch, .hardness = 1};
        const Pcm pcm = Render({.channel = Channel::Sfx, .length = 1, .seed = 3, .layers = {layer}});
        std::vector<double> whole(pcm.frames());
        for (size_t frame = 0; frame < pcm.frames(); ++frame) whole[frame] = pcm.samples[2 * frame];
        const std::vector<double> high = HighBand(pcm);
        const double ring = Energy(whole, NOTE - WINDOW, NOTE), before = Energy(high, NOTE - WINDOW, NOTE);
        const double after = Energy(high, NOTE, NOTE + WINDOW);
        // Or far under anything heard: 100 dB under full scale.
        const double unheard = 1e-10 * WINDOW * SAMPLE_RATE;
        EXPECT_LT(after, std::max({before * 2, ring * 1e-6, unheard}))
            << "source " << static_cast<int>(kind.source) << " preset " << preset << " at " << pitch
            << " Hz: the top band rises " << 10 * std::log10(after / before) << " dB, to "
            << 10 * std::log10(after / ring) << " dB of the ring";
      }
    }
  }
}

// A real bar's high modes die away far faster than its low ones, and a hard stick gives little to those near the top of
// hearing: however high a bar is struck, what lies above that top stays well under what is heard. (The toolkit's
// presets ring every mode alike, and fold a mode past the highest frequency back down into hearing.)
TEST(Render, ABarPutsLittleNearTheTopOfHearing) {
  for (int preset = 0; preset < 9; ++preset) {
    for (const double pitch : {900.0, 1500.0, 2200.0, 2600.0, 3100.0, 4100.0}) {
      const Layer bar{
          .source = Source::Bar, .preset = preset, .pitch = pitch, .repeat = 8, .every = 0.05, .hardness = 1};
      const Measures measures = Measure(Render({.channel = Channel::Sfx, .length = 1, .layers = {bar}}));
      EXPECT_LT(measures.top_band, measures.loudness - 15) << "preset " << preset << " at " << pitch << " Hz";
    }
  }
}

// A bar let go rings on inside while the release fades it out; the next note starts it afresh rather than bringing
// that ring back up with its attack. The bars without vibrato then sound their second note as their first.
TEST(Render, ANoteLetGoDoesNotComeBackWithTheNext) {
  constexpr double EVERY = 0.5, SPAN = 0.2;
  for (const int preset : {0, 2, 4, 6, 7, 8}) {
    const Layer layer{
        .source = Source::Bar, .preset = preset, .length = 0.1, .pitch = 330, .repeat = 2, .every = EVERY};
    const Pcm pcm = Render({.channel = Channel::Sfx, .length = 1, .seed = 3, .layers = {layer}});
    const auto span = static_cast<size_t>(SPAN * SAMPLE_RATE), second = static_cast<size_t>(EVERY * SAMPLE_RATE);
    double first = 0, difference = 0;
    for (size_t frame = 0; frame < span; ++frame) {
      const double one = pcm.samples[2 * frame], two = pcm.samples[2 * (second + frame)];
      first += one * one;
      difference += (one - two) * (one - two);
    }
    EXPECT_LT(difference, first * 1e-6) << "preset " << preset << ": the second note differs by "
                                        << 10 * std::log10(difference / first) << " dB";
  }
}

// A ratchet (the guiro, the wrench) clicks at every note, the first as the rest, whatever the seed.
TEST(Render, ARatchetClicksAtEveryNote) {
  for (const int preset : {19, 20}) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      const Layer clicks{.source = Source::Shaker, .preset = preset, .strength = 0.6, .repeat = 4, .every = 0.15};
      const Pcm pcm = Render({.channel = Channel::Sfx, .length = 0.6, .seed = seed, .layers = {clicks}});
      for (int note = 0; note < 4; ++note) {
        EXPECT_GT(Peak(pcm, note * 0.15, (note + 1) * 0.15), Peak(pcm) / 10)
            << "preset " << preset << ", seed " << seed << ", note " << note;
      }
    }
  }
}

// The level of a loop in windows of 50 ms, and how much of its movement one steady cycle of whole turns in the loop
// explains: near all when the movement comes round with the loop, less where a cycle is cut off at the seam.
double ShareOfOneWholeCycle(const Pcm& pcm) {
  constexpr size_t WINDOW = SAMPLE_RATE / 20;
  std::vector<double> levels;
  for (size_t start = 0; start + WINDOW <= pcm.frames(); start += WINDOW) {
    double sum = 0;
    for (size_t i = 2 * start; i < 2 * (start + WINDOW); ++i) sum += double{pcm.samples[i]} * pcm.samples[i];
    levels.push_back(std::sqrt(sum / (2 * WINDOW)));
  }
  double mean = 0;
  for (const double level : levels) mean += level / static_cast<double>(levels.size());
  double total = 0, best = 0;
  for (size_t cycles = 1; cycles < levels.size() / 2; ++cycles) {
    double re = 0, im = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
      const double angle = 2 * std::numbers::pi * static_cast<double>(cycles * k) / static_cast<double>(levels.size());
      re += (levels[k] - mean) * std::cos(angle);
      im += (levels[k] - mean) * std::sin(angle);
    }
    total += re * re + im * im;
    best = std::max(best, re * re + im * im);
  }
  return best / total;
}

TEST(Render, ALoopsSlowMovementsMakeWholeCyclesInItsPeriod) {
  // 0.7 a second would make 4.2 tremolos in 6 s; 2.3 clicks a second 13.8 beats, which come round as 14.
  const Layer tremolo{.source = Source::Noise, .wobble = 0.9, .wobble_rate = 0.7};
  const Layer clicks{.source = Source::Noise, .length = 0.01, .release = 0.02, .repeat = 20, .every = 1 / 2.3};
  EXPECT_GT(ShareOfOneWholeCycle(Render(Bed({tremolo}))), 0.97);
  // The clicks heard, in 5 ms windows: as many as whole beats fit, with none doubled where the end runs into the start.
  const Pcm beat = Render({.channel = Channel::Env, .length = 6, .loop = true, .seed = 7, .layers = {clicks}});
  const double peak = Peak(beat);
  std::vector<double> onsets;
  bool loud = false;
  for (double at = 0; at < beat.seconds(); at += 0.005) {
    const bool now = Peak(beat, at, at + 0.005) > peak / 4;
    if (now && !loud) onsets.push_back(at);
    loud = now;
  }
  ASSERT_EQ(onsets.size(), 14u);
  for (size_t i = 1; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i] - onsets[i - 1], 6.0 / 14, 0.011);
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
