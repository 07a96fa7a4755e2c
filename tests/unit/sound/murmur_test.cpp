#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sound/filter.h"
#include "sound/render.h"

namespace sound {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double FRAME = 0.01;  // seconds of the loudness envelope's steps

// The loudness of a voice, every 10 ms, of the left channel.
std::vector<double> Envelope(const Pcm& pcm) {
  const auto step = static_cast<size_t>(FRAME * SAMPLE_RATE);
  std::vector<double> envelope;
  for (size_t start = 0; start + step <= pcm.frames(); start += step) {
    double sum = 0;
    for (size_t frame = start; frame < start + step; ++frame) sum += pcm.samples[2 * frame] * pcm.samples[2 * frame];
    envelope.push_back(std::sqrt(sum / static_cast<double>(step)));
  }
  return envelope;
}

// Where the envelope's movement is strongest, between 1 and 10 a second: the rate at which a voice's loudness beats,
// which in speech is that of its syllables. The spectrum of the movement is taken over bands a hertz wide, as the
// beats of speech are not of one steady rate.
double BeatRate(const std::vector<double>& envelope) {
  double mean = 0;
  for (const double value : envelope) mean += value / static_cast<double>(envelope.size());
  constexpr double STEP = 0.1, LOWEST = 0.5, HIGHEST = 10.5, WIDTH = 1;
  std::vector<double> power;
  for (double rate = LOWEST; rate <= HIGHEST + STEP / 2; rate += STEP) {
    double re = 0, im = 0;
    for (size_t i = 0; i < envelope.size(); ++i) {
      const double window =
          0.5 - 0.5 * std::cos(2 * PI * static_cast<double>(i) / static_cast<double>(envelope.size()));
      const double phase = 2 * PI * rate * static_cast<double>(i) * FRAME;
      re += (envelope[i] - mean) * window * std::cos(phase);
      im += (envelope[i] - mean) * window * std::sin(phase);
    }
    power.push_back(re * re + im * im);
  }
  const auto half = static_cast<size_t>(std::lround(WIDTH / 2 / STEP));
  double best = 0, strongest = 0;
  for (size_t centre = half; centre + half < power.size(); ++centre) {
    double band = 0;
    for (size_t i = centre - half; i <= centre + half; ++i) band += power[i];
    if (band > strongest) strongest = band, best = LOWEST + STEP * static_cast<double>(centre);
  }
  return best;
}

// dB of the voice's energy that lies between 2 and 5 kHz, where a voice's consonants and its edge are, against all.
double PresenceShare(const Pcm& pcm) {
  Filters high, low;
  high.SetButterworth(Filter::High, 2000);
  low.SetButterworth(Filter::Low, 5000);
  double all = 0, presence = 0;
  for (size_t frame = 0; frame < pcm.frames(); ++frame) {
    const double sample = pcm.samples[2 * frame];
    const double band = low.Tick(high.Tick(sample));
    all += sample * sample;
    presence += band * band;
  }
  return 10 * std::log10(presence / all);
}

struct Speaker {
  const char* name;
  double pitch, rate, formants, strength, breath;
};

// Speakers from a soft old man's low voice to a woman's, each speaking for a while: their loudness beats at their
// syllable rate, as speech does, not at the slower pace of its words, and they carry the band that a voice is heard
// by through a small speaker.
TEST(Murmur, SpeaksInSyllablesAtTheRateOfSpeechAndCarriesItsPresenceBand) {
  for (const Speaker& speaker : {Speaker{"an old man", 84, 4, 1.04, 0.4, 0.7}, Speaker{"a man", 128, 4.6, 1, 0.75, 0.3},
                                 Speaker{"a woman", 215, 4.8, 1.15, 0.7, 0.3}}) {
    SCOPED_TRACE(speaker.name);
    const Recipe recipe{.path = "test/voice",
                        .channel = platform::Channel::Voice,
                        .length = 20,
                        .seed = 3,
                        .layers = {{.source = Source::Murmur,
                                    .pitch = speaker.pitch,
                                    .strength = speaker.strength,
                                    .hardness = speaker.breath,
                                    .rate = speaker.rate,
                                    .formants = speaker.formants}}};
    const Pcm pcm = Render(recipe);
    EXPECT_THAT(BeatRate(Envelope(pcm)), testing::AllOf(testing::Ge(speaker.rate - 1), testing::Le(speaker.rate + 1)));
    EXPECT_GT(PresenceShare(pcm), -12);
  }
}

}  // namespace
}  // namespace sound
