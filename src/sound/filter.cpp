/*
 * Works out the coefficients that Section::Tick runs on, scaled so that a0 is 1, and leaves its
 * past samples alone.
 */
#include "sound/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/pcm.h"

namespace sound {

void Section::Set(Filter kind, double cutoff, double q) {
  // The clamps hold w0 to at most 0.9 pi and alpha above zero, so the filter stays stable.
  SetAt(kind, std::clamp(cutoff, 20.0, SAMPLE_RATE * 0.45), std::clamp(q, 0.1, 30.0), SAMPLE_RATE);
}

void Section::SetAt(Filter kind, double cutoff, double q, double rate) {
  const double w0 = 2 * std::numbers::pi * cutoff / rate, cosine = std::cos(w0);
  const double alpha = std::sin(w0) / (2 * q);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind) {
    case Filter::Low:
      b0 = b2 = (1 - cosine) / 2;
      b1 = 1 - cosine;
      break;
    case Filter::High:
      b0 = b2 = (1 + cosine) / 2;
      b1 = -(1 + cosine);
      break;
    case Filter::Band:
      b0 = alpha;
      b2 = -alpha;
      break;
    case Filter::None:
      // Keeps the coefficients already there: a section set before goes on filtering.
      return;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * cosine / a0, a2_ = (1 - alpha) / a0;
}

void Section::SetAllpass(double centre, double q) {
  Set(Filter::Low, centre, q);  // the same poles
  // The denominator 1, a1, a2 backwards, so that the two sizes cancel; Set must have filled a1_
  // and a2_ first.
  b0_ = a2_, b1_ = a1_, b2_ = 1;
}

}  // namespace sound
