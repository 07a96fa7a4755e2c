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
  // bed of noise hardly changes, a ticking clock changes at every tick. The 95th percentile of their sizes.
  double usual_level_step = 0;
};

Measures Measure(const Pcm& pcm);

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

// What a channel's sounds are brought to: their loudness, and the highest peak allowed.
double TargetLoudness(platform::Channel channel);
constexpr double PEAK_LIMIT = -1;
constexpr double SILENT = -120;

}  // namespace sound
