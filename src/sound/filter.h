#pragma once

#include <array>
#include <cstddef>

#include "sound/recipe.h"

namespace sound {

// One second-order section of the usual designs: a low-pass, high-pass or band-pass at a cutoff, with a resonance q.
// Set again, it keeps what runs through it, so that its cutoff may move while a note plays.
class Section {
 public:
  void Set(Filter kind, double cutoff, double q);
  // The same at any sample rate and any cutoff under half of it, taken as it is given.
  void SetAt(Filter kind, double cutoff, double q, double rate);
  // Passes every frequency as strong as it came, and moves its phase: by half a turn at `centre`, over a band the
  // narrower the higher the q.
  void SetAllpass(double centre, double q);
  double Tick(double sample) {
    const double out = b0_ * sample + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = sample, y2_ = y1_, y1_ = out;
    return out;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;  // passes everything until set
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Two sections in a row, for skirts steep enough to shape noise: of the same q (a layer's filter, 6 dB down at the
// cutoff), or Butterworth's pair (flat to near the cutoff, 3 dB down there).
class Filters {
 public:
  void Set(Filter kind, double cutoff, double q) {
    first_.Set(kind, cutoff, q);
    second_.Set(kind, cutoff, q);
  }
  void SetButterworth(Filter kind, double cutoff) {
    first_.Set(kind, cutoff, 0.5412);
    second_.Set(kind, cutoff, 1.3066);
  }
  double Tick(double sample) { return second_.Tick(first_.Tick(sample)); }

 private:
  Section first_, second_;
};

// Eight poles of Butterworth: a skirt steep enough to tell a drift from a bass an octave or two above it, flat to near
// the cutoff.
class EightPoles {
 public:
  void Set(Filter kind, double cutoff, double rate) {
    for (size_t i = 0; i < sections_.size(); ++i) sections_[i].SetAt(kind, cutoff, QS[i], rate);
  }
  double Tick(double sample) {
    for (Section& section : sections_) sample = section.Tick(sample);
    return sample;
  }

 private:
  static constexpr std::array<double, 4> QS = {0.5098, 0.6013, 0.9000, 2.5629};
  std::array<Section, 4> sections_;
};

}  // namespace sound
