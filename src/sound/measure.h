#pragma once

#include "platform/audio_mixer.h"
#include "sound/filter.h"
#include "sound/pcm.h"

namespace sound {

// How a rendered sound comes out. Levels are in dB below full scale; silence gives a very low number.
struct Measures {
  double peak = 0;      // the largest sample
  double loudness = 0;  // the RMS of the loudest 400 ms of what is heard (the band below the top of hearing)
  double top_band = 0;  // the same of the band above it, which hardly anyone hears
  // For a loop, across the point where the end joins the start: the step between those two frames, as a multiple
  // of the usual step between frames around it, and the change of level from the 50 ms before to the 50 ms after.
  double seam_jump = 0;
  double seam_level = 0;
  // The change of level over the same windows elsewhere, which the seam's is no worse than in a loop without one: a
  // bed of noise hardly changes, a ticking clock changes at every tick. The 99th percentile of their sizes, so that a
  // beat that falls on the seam is held to the beats elsewhere.
  double usual_level_step = 0;
};

Measures Measure(const Pcm& pcm);

// A sound as a loudness meter for broadcast and games reads it: K-weighted loudness in LUFS, the loudest 400 ms
// (momentary) and 3 s (short-term), the whole gated (integrated), the peak between samples as a converter or a
// resampler makes it (true peak, oversampled, in dBTP), and what the sound carries below hearing: its mean, and the
// largest size that a steep low-pass at 10 Hz lets through, both as a share of full scale, the larger of the two
// channels. A sound counts as followed by silence, as a one-shot is when it plays: a click shorter than the window
// reads the window's worth of it. Too short to be gated, or silent, reads SILENT.
struct Loudness {
  double momentary = 0;    // the largest, LUFS
  double short_term = 0;   // the largest, LUFS
  double integrated = 0;   // LUFS
  double true_peak = 0;    // dBTP
  double sample_peak = 0;  // dBFS
  double dc = 0;
  double drift = 0;
};

// What to read, for a quicker reading of part: `fine` takes the momentary loudness every 10 ms, for a short sound's
// loudest moment, else every 100 ms; the true peak, and what lies below hearing, read SILENT and 0 when not asked for.
struct Readings {
  bool fine = true;
  bool true_peak = true;
  bool below_hearing = true;
  bool loop = false;  // what lies below hearing is followed round the end, where the sound goes on into its start
};
Loudness Meter(const float* samples, size_t frames, int channels = 2, int rate = SAMPLE_RATE, Readings what = {});
inline Loudness Meter(const Pcm& pcm, Readings what = {}) {
  return Meter(pcm.samples.data(), pcm.frames(), 2, SAMPLE_RATE, what);
}

// One channel of a sound through four poles of low-pass (the band heard) or of high-pass (the band above) at the top
// of hearing. Loudness is measured on the band heard, so that what lies above it neither counts towards a sound's
// level nor makes it come out quieter.
class HearingBand {
 public:
  static constexpr double TOP_OF_HEARING = 16000;  // Hz
  explicit HearingBand(bool above = false) {
    filters_.SetButterworth(above ? Filter::High : Filter::Low, TOP_OF_HEARING);
  }
  double Tick(double sample) { return filters_.Tick(sample); }

 private:
  Filters filters_;
};

// The loudest 400 ms of Measure that the music's pieces are set against; effects, beds and voices are brought to
// their tiers instead (assets/sounds/tiers.xml). And the highest peak allowed.
double TargetLoudness(platform::Channel channel);
constexpr double PEAK_LIMIT = -1;
constexpr double SILENT = -120;

}  // namespace sound
