#include "sound/measure.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/late_library.h"

namespace sound {

namespace {

constexpr double LOUDNESS_WINDOW = 0.4;
constexpr double SEAM_LEVEL_WINDOW = 0.05;
constexpr double SEAM_STEP_WINDOW = 0.01;

// The loudness meter's functions. It is opened with the first sound that is measured rather than linked, as a start
// that renders nothing never needs it. Throws std::runtime_error when it cannot be opened.
#define METER_FUNCTIONS(FUNCTION)                      \
  FUNCTION(add_frames_float, ebur128_add_frames_float) \
  FUNCTION(destroy, ebur128_destroy)                   \
  FUNCTION(init, ebur128_init)                         \
  FUNCTION(loudness_global, ebur128_loudness_global)   \
  FUNCTION(loudness_window, ebur128_loudness_window)   \
  FUNCTION(sample_peak, ebur128_sample_peak)           \
  FUNCTION(true_peak, ebur128_true_peak)
struct MeterLibrary {
  LATE_LIBRARY_TABLE(MeterLibrary, METER_FUNCTIONS)
};
#undef METER_FUNCTIONS

const MeterLibrary& Ebur128() {
  static platform::LateLibrary library("libebur128.so.1");
  static const MeterLibrary meter(library);
  return meter;
}

double Decibels(double amplitude) { return amplitude > 1e-6 ? 20 * std::log10(amplitude) : SILENT; }

// The mean square of both channels of the frames [first, first + count), taken round the end.
double MeanSquare(const Pcm& pcm, ptrdiff_t first, size_t count) {
  const auto frames = static_cast<ptrdiff_t>(pcm.frames());
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    const ptrdiff_t frame = ((first + static_cast<ptrdiff_t>(i)) % frames + frames) % frames;
    sum += pcm.samples[2 * frame] * pcm.samples[2 * frame] + pcm.samples[2 * frame + 1] * pcm.samples[2 * frame + 1];
  }
  return sum / (2.0 * static_cast<double>(count));
}

// The meter's state, ended with it.
struct MeterDeleter {
  void operator()(ebur128_state* state) const { Ebur128().destroy(&state); }
};
using MeterState = std::unique_ptr<ebur128_state, MeterDeleter>;

double Lufs(double reading) { return std::isfinite(reading) && reading > SILENT ? reading : SILENT; }

// The largest size of either channel through eight poles of Butterworth low-pass at 10 Hz, steep enough that a
// bass at 30 Hz counts for a ten-thousandth of itself. Taken over the sound itself: what the filters ring on with
// past a one-shot's end is the end's fade, not a drift. A loop's filters first run through its last seconds.
double Drift(const float* samples, size_t frames, int channels, int rate, bool loop) {
  constexpr double CUTOFF = 10;
  const size_t priming = 2 * static_cast<size_t>(rate);
  double largest = 0;
  if (rate <= 2 * CUTOFF) {  // all that such a rate holds lies below the cutoff
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i)
      largest = std::max(largest, std::abs(static_cast<double>(samples[i])));
    return largest;
  }
  for (int channel = 0; channel < channels; ++channel) {
    EightPoles sections;
    sections.Set(Filter::Low, CUTOFF, rate);
    const auto at = [&](size_t frame) -> double { return samples[frame * static_cast<size_t>(channels) + channel]; };
    if (loop) {
      for (size_t i = frames - std::min(frames, priming); i < frames; ++i) {
        sections.Tick(at(i));
      }
    }
    for (size_t i = 0; i < frames; ++i) {
      largest = std::max(largest, std::abs(sections.Tick(at(i))));
    }
  }
  return largest;
}

}  // namespace

Loudness Meter(const float* samples, size_t frames, int channels, int rate, Readings what) {
  Loudness reading{
      .momentary = SILENT, .short_term = SILENT, .integrated = SILENT, .true_peak = SILENT, .sample_peak = SILENT};
  const int modes =
      EBUR128_MODE_M | EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK | (what.true_peak ? EBUR128_MODE_TRUE_PEAK : 0);
  const MeterState state(
      Ebur128().init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), static_cast<unsigned>(modes)));
  if (!state) {
    throw std::runtime_error("the loudness meter takes 1 to 64 channels at 16 to 2822400 Hz, not " +
                             std::to_string(channels) + " at " + std::to_string(rate));
  }
  // The meter gives the K-weighted energy of each 10 ms as it ends; the momentary reading (every 10 ms, or, not fine,
  // every 100 ms) is the mean of the last 40 of them, the short-term one (every 100 ms) of the last 300, counting
  // what came before the sound as silence, as the meter's own windows do. The integrated reading is taken before the
  // silence that follows the sound, which would count towards it.
  constexpr size_t MOMENT = 40, SHORT_TERM = 300, SHORT_EVERY = 10;
  const auto tenth = static_cast<size_t>(std::max(rate / 100, 1));
  const size_t momentary_every = what.fine ? 1 : SHORT_EVERY;
  std::vector<double> energies;
  const auto mean_of_last = [&](size_t count) {
    double sum = 0;
    for (size_t i = energies.size() - std::min(count, energies.size()); i < energies.size(); ++i) sum += energies[i];
    return sum / static_cast<double>(count);
  };
  const auto each = [&](const float* from, size_t count, size_t& done) {
    for (size_t at = 0; at < count;) {
      const size_t stretch = std::min(tenth - done % tenth, count - at);
      if (Ebur128().add_frames_float(state.get(), from + at * static_cast<size_t>(channels), stretch) !=
          EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter ran out of memory");
      at += stretch;
      done += stretch;
      if (done % tenth != 0 || !(what.momentary || what.short_term)) continue;
      double value = 0;
      if (Ebur128().loudness_window(state.get(), 10, &value) != EBUR128_SUCCESS) continue;
      energies.push_back(std::isfinite(value) ? std::pow(10.0, (value + 0.691) / 10) : 0.0);
      const auto loudness = [](double energy) { return energy > 0 ? Lufs(10 * std::log10(energy) - 0.691) : SILENT; };
      if (what.momentary && energies.size() % momentary_every == 0)
        reading.momentary = std::max(reading.momentary, loudness(mean_of_last(MOMENT)));
      if (what.short_term && energies.size() % SHORT_EVERY == 0)
        reading.short_term = std::max(reading.short_term, loudness(mean_of_last(SHORT_TERM)));
    }
  };
  size_t done = 0;
  each(samples, frames, done);
  double value = 0;
  if (Ebur128().loudness_global(state.get(), &value) == EBUR128_SUCCESS) reading.integrated = Lufs(value);
  double true_peak = 0, sample_peak = 0;
  for (int channel = 0; channel < channels; ++channel) {
    double peak = 0;
    if (what.true_peak && Ebur128().true_peak(state.get(), static_cast<unsigned>(channel), &peak) == EBUR128_SUCCESS)
      true_peak = std::max(true_peak, peak);
    if (Ebur128().sample_peak(state.get(), static_cast<unsigned>(channel), &peak) == EBUR128_SUCCESS)
      sample_peak = std::max(sample_peak, peak);
  }
  reading.true_peak = Decibels(true_peak);
  reading.sample_peak = Decibels(sample_peak);
  // Silence after it, for the momentary windows that end past the sound; a short-term one that ends with the sound
  // already holds the whole of one shorter than itself.
  const std::vector<float> silence(static_cast<size_t>(rate) * 2 / 5 * static_cast<size_t>(channels), 0.0f);
  each(silence.data(), silence.size() / static_cast<size_t>(channels), done);

  if (!what.below_hearing) return reading;
  for (int channel = 0; channel < channels; ++channel) {
    double sum = 0;
    for (size_t i = 0; i < frames; ++i) sum += samples[i * static_cast<size_t>(channels) + channel];
    if (frames > 0) reading.dc = std::max(reading.dc, std::abs(sum / static_cast<double>(frames)));
  }
  reading.drift = frames > 0 ? Drift(samples, frames, channels, rate, what.loop) : 0;
  return reading;
}

double TruePeak(const float* samples, size_t frames, int channels, int rate) {
  const MeterState state(
      Ebur128().init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), EBUR128_MODE_TRUE_PEAK));
  if (!state) throw std::runtime_error("the loudness meter cannot be made");
  Ebur128().add_frames_float(state.get(), samples, frames);
  double largest = 0;
  for (int channel = 0; channel < channels; ++channel) {
    double peak = 0;
    if (Ebur128().true_peak(state.get(), static_cast<unsigned>(channel), &peak) == EBUR128_SUCCESS)
      largest = std::max(largest, peak);
  }
  return Decibels(largest);
}

double TargetLoudness(platform::Channel channel) {
  switch (channel) {
    case platform::Channel::Sfx:
      return -16;
    case platform::Channel::Env:
      return -24;
    case platform::Channel::Voice:
    case platform::Channel::Soundtrack:
      return -18;
  }
  return -18;
}

Measures Measure(const Pcm& pcm) {
  Measures measures{.peak = SILENT, .loudness = SILENT};
  const size_t frames = pcm.frames();
  if (frames < 2) return measures;

  float peak = 0;
  for (const float sample : pcm.samples) peak = std::max(peak, std::abs(sample));
  measures.peak = Decibels(peak);

  // A sound shorter than the window counts as if followed by silence.
  const size_t window = static_cast<size_t>(LOUDNESS_WINDOW * SAMPLE_RATE);
  const auto loudest_window = [&](bool above) {
    HearingBand left(above), right(above);
    std::vector<double> squares(window);  // of the window's frames, to be taken away again
    double sum = 0, loudest = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
      const double l = left.Tick(pcm.samples[2 * frame]), r = right.Tick(pcm.samples[2 * frame + 1]);
      double& kept = squares[frame % window];
      if (frame >= window) sum -= kept;
      kept = l * l + r * r;
      sum += kept;
      loudest = std::max(loudest, sum);
    }
    return Decibels(std::sqrt(std::max(loudest, 0.0) / (2.0 * static_cast<double>(window))));
  };
  measures.loudness = loudest_window(false);
  measures.top_band = loudest_window(true);

  const size_t level_window = std::min(frames / 2, static_cast<size_t>(SEAM_LEVEL_WINDOW * SAMPLE_RATE));
  const double before = MeanSquare(pcm, static_cast<ptrdiff_t>(frames - level_window), level_window);
  const double after = MeanSquare(pcm, 0, level_window);
  measures.seam_level = Decibels(std::sqrt(after)) - Decibels(std::sqrt(before));
  std::vector<double> steps_elsewhere;
  for (size_t at = 2 * level_window; at + level_window < frames; at += level_window) {
    const double left = MeanSquare(pcm, static_cast<ptrdiff_t>(at - level_window), level_window);
    const double right = MeanSquare(pcm, static_cast<ptrdiff_t>(at), level_window);
    steps_elsewhere.push_back(std::abs(Decibels(std::sqrt(right)) - Decibels(std::sqrt(left))));
  }
  if (!steps_elsewhere.empty()) {
    const auto percentile = steps_elsewhere.begin() + static_cast<ptrdiff_t>(steps_elsewhere.size() * 99 / 100);
    std::nth_element(steps_elsewhere.begin(), percentile, steps_elsewhere.end());
    measures.usual_level_step = *percentile;
  }

  // The usual step is taken on both sides of the seam, but not across it.
  const size_t step_window = std::min(frames / 2 - 1, static_cast<size_t>(SEAM_STEP_WINDOW * SAMPLE_RATE));
  double steps = 0;
  size_t counted = 0;
  for (size_t i = 0; i + 1 < step_window; ++i) {
    for (int channel = 0; channel < 2; ++channel) {
      const auto at = [&](size_t frame) { return static_cast<double>(pcm.samples[2 * frame + channel]); };
      const double head = at(i + 1) - at(i);
      const double tail = at(frames - 1 - i) - at(frames - 2 - i);
      steps += head * head + tail * tail;
      counted += 2;
    }
  }
  const double usual = std::sqrt(steps / static_cast<double>(std::max<size_t>(counted, 1)));
  double jump = 0;
  for (int channel = 0; channel < 2; ++channel) {
    jump =
        std::max(jump, std::abs(static_cast<double>(pcm.samples[channel]) - pcm.samples[2 * (frames - 1) + channel]));
  }
  measures.seam_jump = usual > 1e-9 ? jump / usual : (jump > 1e-6 ? 1e9 : 0);
  return measures;
}

}  // namespace sound
