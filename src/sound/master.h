#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "sound/measure.h"
#include "sound/recipe.h"

namespace sound {

// The last stage of every stand-in, after its mix: what lies below hearing taken out, the sound brought to its tier's
// loudness, and its peaks between samples held under the ceiling by a limiter that looks ahead.

// A one-shot longer than this is brought to its tier by the whole of it, as a bed is: the loudest 400 ms of a long
// cut-scene sound is only one moment of it.
constexpr double LONGEST_BY_MOMENTS = 10;         // seconds
constexpr double TRUE_PEAK_CEILING = PEAK_LIMIT;  // dBTP

// What a recipe's render is brought to, and by which reading; none for a recipe without a tier.
struct LevelTarget {
  double lufs = 0;
  bool momentary = false;
  double below = 0, above = 0;  // LU either side that a render may lie
};
std::optional<LevelTarget> TargetOf(const Recipe& recipe, double seconds);
inline double ReadingOf(const Loudness& reading, const LevelTarget& target) {
  return target.momentary ? reading.momentary : reading.integrated;
}

// Eight poles of high-pass at 25 Hz on each channel of interleaved stereo. A loop's filters start where its end leaves
// them, so that the end still runs on into the start.
void BlockDc(std::span<float> stereo, bool loop);

// Brings interleaved stereo to the recipe's target, and holds its true peak under the ceiling. A loop is limited
// round its seam as anywhere else. Quick on what is already under the ceiling.
void Level(std::span<float> stereo, const Recipe& recipe);

}  // namespace sound
