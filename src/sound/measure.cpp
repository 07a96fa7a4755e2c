#include "sound/measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound {

namespace {

constexpr double LOUDNESS_WINDOW = 0.4;
constexpr double SEAM_LEVEL_WINDOW = 0.05;
constexpr double SEAM_STEP_WINDOW = 0.01;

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

}  // namespace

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
    const auto percentile = steps_elsewhere.begin() + static_cast<ptrdiff_t>(steps_elsewhere.size() * 95 / 100);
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
