// The loudness meter against signals whose readings are known.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "sound/measure.h"
#include "sound/wav.h"

namespace sound {
namespace {

// Stereo, both channels alike.
Pcm Signal(double seconds, const std::function<double(double)>& at_time) {
  Pcm pcm;
  const auto frames = static_cast<size_t>(seconds * SAMPLE_RATE);
  for (size_t i = 0; i < frames; ++i) {
    const auto sample = static_cast<float>(at_time(static_cast<double>(i) / SAMPLE_RATE));
    pcm.samples.insert(pcm.samples.end(), {sample, sample});
  }
  return pcm;
}

double Sine(double hz, double time, double phase = 0) { return std::sin(2 * std::numbers::pi * hz * time + phase); }

// A stereo sine at 997 Hz whose peak lies 23 dB under full scale reads -23 LUFS, however long the window.
TEST(Meter, ReadsTheReferenceSineAtItsLoudness) {
  const double amplitude = std::pow(10.0, -23.0 / 20);
  const Loudness reading = Meter(Signal(10, [&](double t) { return amplitude * Sine(997, t); }));
  EXPECT_NEAR(reading.integrated, -23, 0.1);
  EXPECT_NEAR(reading.momentary, -23, 0.1);
  EXPECT_NEAR(reading.short_term, -23, 0.1);
  EXPECT_NEAR(reading.sample_peak, -23, 0.05);
  EXPECT_NEAR(reading.true_peak, -23, 0.1);
  EXPECT_LT(reading.dc, 1e-5);
  EXPECT_LT(reading.drift, 1e-3);  // what there is comes of its sudden start
}

// At a quarter of the sample rate and 45 degrees off, every sample lies 3 dB under the crest between them.
TEST(Meter, FindsThePeakBetweenSamples) {
  const Loudness reading =
      Meter(Signal(1, [](double t) { return 0.5 * Sine(SAMPLE_RATE / 4.0, t, std::numbers::pi / 4); }));
  EXPECT_NEAR(reading.sample_peak, 20 * std::log10(0.5 / std::sqrt(2.0)), 0.01);
  EXPECT_NEAR(reading.true_peak - reading.sample_peak, 3.01, 0.2);
}

// K-weighting counts a low hum for less than a tone in the middle, and the high band for a little more.
TEST(Meter, WeighsLowSoundsLess) {
  const auto loudness = [](double hz) { return Meter(Signal(3, [&](double t) { return 0.3 * Sine(hz, t); })); };
  EXPECT_LT(loudness(40).integrated, loudness(997).integrated - 5);
  EXPECT_GT(loudness(4000).integrated, loudness(997).integrated + 2);
}

// A click shorter than the momentary window reads as it is heard when followed by silence, and too short to be
// gated it has no integrated loudness; silence reads silent.
TEST(Meter, ReadsAShortSoundAsFollowedBySilence) {
  const double amplitude = std::pow(10.0, -23.0 / 20);
  const Loudness click = Meter(Signal(0.1, [&](double t) { return amplitude * Sine(997, t); }));
  EXPECT_NEAR(click.momentary, -23 + 10 * std::log10(0.1 / 0.4), 0.2);
  EXPECT_EQ(click.integrated, SILENT);
  const Loudness silence = Meter(Signal(1, [](double) { return 0.0; }));
  EXPECT_EQ(silence.momentary, SILENT);
  EXPECT_EQ(silence.true_peak, SILENT);
}

// What lies below hearing: an offset is the mean, a slow wander is the drift, and a bass that swells in is neither
// (started at full strength from nothing, a low tone does carry a step below 10 Hz).
TEST(Meter, TellsAnOffsetAndADriftFromABass) {
  const Loudness offset = Meter(Signal(1, [](double t) { return 0.01 + 0.3 * Sine(440, t); }));
  EXPECT_NEAR(offset.dc, 0.01, 1e-4);
  EXPECT_NEAR(offset.drift, 0.01, 0.003);  // the filter overshoots the step where the sound starts
  const Loudness drift = Meter(Signal(3, [](double t) { return 0.05 * Sine(1, t) + 0.3 * Sine(440, t); }));
  EXPECT_LT(drift.dc, 0.01);
  EXPECT_GT(drift.drift, 0.045);
  for (const double hz : {40.0, 55.0, 100.0}) {
    const Loudness bass = Meter(Signal(2, [&](double t) { return 0.9 * std::pow(Sine(0.25, t), 2) * Sine(hz, t); }));
    EXPECT_LT(bass.dc, 1e-3) << hz;
    EXPECT_LT(bass.drift, 1e-3) << hz;
  }
}

TEST(Wav, ReadsBackWhatIsWritten) {
  const Pcm pcm = Signal(0.2, [](double t) { return 0.7 * Sine(300, t); });
  const std::filesystem::path file = testing::TempDir() + "meter_test.wav";
  ASSERT_TRUE(WriteWav(file, pcm));
  const WavFile wav = ReadWav(file);
  std::filesystem::remove(file);
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.rate, SAMPLE_RATE);
  ASSERT_EQ(wav.samples.size(), pcm.samples.size());
  for (size_t i = 0; i < pcm.samples.size(); ++i) EXPECT_NEAR(wav.samples[i], pcm.samples[i], 2.0 / 32768) << i;
  EXPECT_THROW(ReadWav(file), std::runtime_error);
}

}  // namespace
}  // namespace sound
