// The loudness meter against signals whose readings are known.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>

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

// Gated: what lies under -70 LUFS, or 10 LU under the whole, does not count towards it; what lies above counts by its
// energy, not by its level in LU.
TEST(Meter, GatesTheIntegratedLoudness) {
  const auto tone = [](double db, double t) { return std::pow(10.0, db / 20) * Sine(997, t); };
  EXPECT_NEAR(Meter(Signal(80, [&](double t) { return tone(t < 10 || t >= 70 ? -36 : -23, t); })).integrated, -23, 0.1);
  EXPECT_NEAR(Meter(Signal(20, [&](double t) { return t < 10 ? 0 : tone(-23, t); })).integrated, -23, 0.1);
  EXPECT_NEAR(Meter(Signal(20, [&](double t) { return tone(t < 10 ? -26 : -20, t); })).integrated,
              10 * std::log10((std::pow(10.0, -2.6) + std::pow(10.0, -2.0)) / 2), 0.1);
}

// A click shorter than the momentary window reads as it is heard when followed by silence, and too short to be
// gated it has no integrated loudness; silence reads silent.
TEST(Meter, ReadsAShortSoundAsFollowedBySilence) {
  const double amplitude = std::pow(10.0, -23.0 / 20);
  const Loudness click = Meter(Signal(0.1, [&](double t) { return amplitude * Sine(997, t); }));
  EXPECT_NEAR(click.momentary, -23 + 10 * std::log10(0.1 / 0.4), 0.2);
  EXPECT_NEAR(click.short_term, -23 + 10 * std::log10(0.1 / 3), 0.2);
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

// A file cut short or whose header lies is refused with its name, never read past its end; chunks of an odd size are
// padded to an even one.
TEST(Wav, RefusesADamagedFileAndSkipsOtherChunks) {
  const auto le = [](uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
  };
  const auto chunk = [&](std::string_view id, const std::string& body, uint32_t size) {
    return std::string(id) + le(size, 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
  };
  const auto fmt = [&](int format, int channels, uint32_t rate, int bits) {
    const std::string body = le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
                             le(channels * bits / 8, 2) + le(bits, 2);
    return chunk("fmt ", body, 16);
  };
  const std::string samples = le(0x4000, 2) + le(0xc000, 2);  // one frame: +0.5, -0.5
  const std::string good = fmt(1, 2, 44100, 16) + chunk("data", samples, 4);
  const auto riff = [&](const std::string& chunks) { return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks; };
  const std::filesystem::path file = testing::TempDir() + "damaged_test.wav";
  const auto read = [&](const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return ReadWav(file);
  };
  const WavFile padded = read(riff(chunk("LIST", "abc", 3) + good));
  EXPECT_EQ(padded.channels, 2);
  EXPECT_THAT(padded.samples, testing::ElementsAre(0.5f, -0.5f));
  const struct {
    std::string bytes, reason;
  } damaged[] = {
      {"RIFF", "is no WAV file"},
      {riff(good).substr(0, 30), "is cut short"},
      {riff(fmt(1, 2, 44100, 16) + "data" + le(0xfffffff0, 4) + samples), "is cut short"},
      {riff("fmt " + le(0xffffffff, 4) + std::string(16, '\0')), "is cut short"},
      {riff(chunk("data", samples, 4) + fmt(1, 2, 44100, 16)), "before their format"},
      {riff(fmt(1, 0, 44100, 16) + chunk("data", samples, 4)), "before their format"},
      {riff(fmt(1, 2, 44100, 24) + chunk("data", samples, 4)), "neither 16-bit nor 32-bit float"},
      {riff(fmt(1, 2, 44100, 16)), "holds no samples"},
  };
  for (const auto& [bytes, reason] : damaged) {
    try {
      read(bytes);
      ADD_FAILURE() << "read: " << reason;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(reason)));
    }
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace sound
