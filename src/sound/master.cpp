#include "sound/master.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "sound/filter.h"

namespace sound {

namespace {

constexpr double DC_CUTOFF = 25;            // Hz
constexpr double LOOP_PRIMING = 2;          // seconds of a loop's end that its filters run through before its start
constexpr size_t LOOKAHEAD = 64;            // frames, 1.5 ms: the gain falls this far ahead of a peak
constexpr double RELEASE = 0.08;            // seconds for the gain to come most of the way back
constexpr double DETECTED_CEILING = -1.06;  // dBTP that the limiter holds to on its own reading, under the ceiling
constexpr double MARGIN = 0.05;             // dB under the ceiling that a limiter tightened again aims for
constexpr double LONGEST_PUSH = 3;          // dB of gain past the first guess that the limiter may be pushed into
constexpr double CLOSE_ENOUGH = 0.3;        // LU
constexpr int ATTEMPTS = 6;
// The filter after the limiter gives back part of what a tightened ceiling takes away: a ceiling is tightened by a
// little more than the crests over it, to need fewer turns.
constexpr double OVERREACH = 1.25;
constexpr double QUIET_MIX = -50;  // LUFS: a mix read under this may have had stretches under the meter's gate
constexpr double LOOSE = 0.99;     // of the ceiling, 0.09 dB: crests further under it than this loosen a tightened one
constexpr double SURE = 0.5;  // dB under the limiter's ceiling where the meter and the limiter cannot differ on a crest

// The crests between samples: four points a sample, each the sum of the 24 samples round it through a windowed sinc.
constexpr int PHASES = 4;
constexpr int REACH = 12;      // samples either side
constexpr size_t BLOCK = 256;  // frames whose crests are worked out together

double FromDecibels(double db) { return std::pow(10.0, db / 20); }

using Taps = std::array<std::array<double, 2 * REACH>, PHASES>;

Taps InterpolationTaps() {
  Taps taps{};
  const auto bessel = [](double x) {  // the zeroth modified Bessel function, for the Kaiser window
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
      term *= (x / (2 * k)) * (x / (2 * k));
      sum += term;
    }
    return sum;
  };
  constexpr double BETA = 7;
  for (int phase = 0; phase < PHASES; ++phase) {
    const double offset = static_cast<double>(phase) / PHASES;
    for (int i = 0; i < 2 * REACH; ++i) {
      const double t = offset - (i - REACH + 1);  // from the sample i - REACH + 1 after this one
      const double sinc = std::abs(t) < 1e-12 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
      const double edge = t / REACH;
      taps[phase][i] = std::abs(edge) >= 1 ? 0 : sinc * bessel(BETA * std::sqrt(1 - edge * edge)) / bessel(BETA);
    }
  }
  return taps;
}

// The largest size of either channel at and between each frame and the next, taken round the end in a loop, handed
// to `take` a block at a time as (first frame, crests of the block). It is worked out from a window of each channel
// that holds the block and what lies round it: silence, or in a loop the other end. A long loop would otherwise hold
// padded copies of both channels beside it.
template <typename Take>
void CrestsInBlocks(std::span<const float> stereo, bool loop, Take take) {
  static const Taps TAPS = InterpolationTaps();
  const size_t frames = stereo.size() / 2, reach = REACH;
  // The sample of a channel at a place in the padded line, which starts `reach` frames before the sound.
  const auto padded = [&](size_t at, size_t channel) -> float {
    if (at >= reach && at < reach + frames) return stereo[2 * (at - reach) + channel];
    if (!loop || frames == 0) return 0.0f;
    const auto count = static_cast<ptrdiff_t>(frames);
    const ptrdiff_t from = static_cast<ptrdiff_t>(at) - static_cast<ptrdiff_t>(reach);
    // Beyond the loop's turn on either side, the line is as long as it was padded: silence past that.
    if (from < -static_cast<ptrdiff_t>(reach) || from >= count + static_cast<ptrdiff_t>(reach)) return 0.0f;
    return stereo[2 * static_cast<size_t>((from % count + count) % count) + channel];
  };
  // Worked out a block of frames at a time, each tap over the whole block, so that the sums run side by side.
  static const std::array<std::array<float, 2 * REACH>, PHASES> FLOAT_TAPS = [] {
    std::array<std::array<float, 2 * REACH>, PHASES> taps{};
    for (size_t phase = 0; phase < PHASES; ++phase)
      for (size_t i = 0; i < 2 * REACH; ++i) taps[phase][i] = static_cast<float>(TAPS[phase][i]);
    return taps;
  }();
  // A block's window: the padded line from the block's first frame on, as far as its last frame's taps reach.
  constexpr size_t WINDOW = BLOCK + 2 * REACH;
  std::array<std::array<float, WINDOW>, 2> window{};
  std::array<float, BLOCK> sums{};
  std::array<float, BLOCK> crests{};
  for (size_t start = 0; start < frames; start += BLOCK) {
    const size_t count = std::min(BLOCK, frames - start);
    // Quiet stretches need no interpolation: no crest between samples where every sample round it is under a
    // fiftieth of full scale comes near the ceiling.
    bool loud = false;
    for (size_t i = 0; i < WINDOW; ++i) {
      const size_t at = start + i;
      window[0][i] = padded(at, 0);
      window[1][i] = padded(at, 1);
      if (i >= 1 && i < count + 2 * reach && std::max(std::abs(window[0][i]), std::abs(window[1][i])) > 0.02f)
        loud = true;
    }
    for (size_t k = 0; k < count; ++k)
      crests[k] = std::max(std::abs(window[0][reach + k]), std::abs(window[1][reach + k]));
    const std::span<const float> block(crests.data(), count);
    if (!loud) {
      take(start, block);
      continue;
    }
    for (size_t phase = 1; phase < PHASES; ++phase) {
      for (const std::array<float, WINDOW>& line : window) {
        sums.fill(0);
        for (size_t i = 0; i < 2 * reach; ++i) {
          const float tap = FLOAT_TAPS[phase][i];
          const float* from = line.data() + 1 + i;  // the sample i - REACH + 1 after each frame
          for (size_t k = 0; k < BLOCK; ++k) sums[k] += tap * from[k];
        }
        for (size_t k = 0; k < count; ++k) crests[k] = std::max(crests[k], std::abs(sums[k]));
      }
    }
    take(start, block);
  }
}

std::vector<float> CrestsOf(std::span<const float> stereo, bool loop) {
  std::vector<float> crests(stereo.size() / 2);
  CrestsInBlocks(stereo, loop, [&](size_t start, std::span<const float> block) {
    std::ranges::copy(block, crests.begin() + static_cast<ptrdiff_t>(start));
  });
  return crests;
}

// The highest of the crests, taken as they come: the first of the largest, as a search of them all would find it.
class Highest {
 public:
  void Take(float crest) {
    if (first_ || value_ < crest) value_ = crest;
    first_ = false;
  }
  float value() const { return value_; }

 private:
  float value_ = 0;
  bool first_ = true;
};

float HighestCrest(std::span<const float> stereo, bool loop) {
  Highest highest;
  CrestsInBlocks(stereo, loop, [&](size_t /*start*/, std::span<const float> block) {
    for (const float crest : block) highest.Take(crest);
  });
  return highest.value();
}

// Of the crests of a limited sound, what its checks read: the highest, and which frames lie over the height where the
// meter's reading of the true peak could come near the ceiling. A bit a frame in place of a float.
struct CrestsOver {
  float highest = 0;
  std::vector<bool> near;

  CrestsOver(std::span<const float> stereo, bool loop, double height) : near(stereo.size() / 2) {
    Highest most;
    CrestsInBlocks(stereo, loop, [&](size_t start, std::span<const float> block) {
      for (size_t k = 0; k < block.size(); ++k) {
        most.Take(block[k]);
        // Written as not under rather than over, so that a crest that is not a number is read round, not passed over.
        near[start + k] = !(block[k] <= height);
      }
    });
    highest = most.value();
  }
};

// The limiter's gain at each frame that keeps every crest under `limit`: the least gain that the next LOOKAHEAD
// frames need, coming back over the release, and averaged over LOOKAHEAD frames, so that it glides down to each peak
// rather than stepping, and is never above what any frame needs. A one-shot lies between silences; a loop is worked
// out twice round, the second turn kept, so that the gain at its end leads on to its start. Each step goes along the
// frames once, in order, so only the last LOOKAHEAD of what they lead to is held, and each frame's gain is handed to
// `take` as (frame, gain) in the order of the frames rather than held for the whole sound.
template <typename Take>
void GainsFor(const std::vector<float>& crests, double limit, bool loop, Take take) {
  const size_t frames = crests.size(), lead = LOOKAHEAD - 1;
  const size_t first = loop ? frames : lead;  // where the kept frames start
  const size_t extent = first + frames + lead;
  const auto needed = [&](size_t at) -> double {
    if (!loop && (at < first || at >= first + frames)) return 1;
    const double crest = crests[loop ? at % frames : at - first];  // a loop's first turn starts at 0
    return crest > limit ? limit / crest : 1;
  };
  const double back = std::exp(-1.0 / (RELEASE * SAMPLE_RATE));
  double held = 1;
  // The latest LOOKAHEAD windows' gains, after the release, by place modulo LOOKAHEAD.
  std::array<double, LOOKAHEAD> recent{};
  double sum = 0;
  const size_t summed_from = first - std::min(first, lead);
  // Each window's gain, once the least need over it is known, in the order of the windows.
  const auto window_done = [&](size_t window, double least) {
    const double gain = held = std::min(least, 1 - (1 - held) * back);
    recent[window % LOOKAHEAD] = gain;
    if (window < summed_from || window >= first + frames) return;
    if (window < first) {
      sum += gain;
      return;
    }
    const size_t frame = window - first;
    sum += gain;
    take(frame, static_cast<float>(sum / LOOKAHEAD));
    sum -= recent[(window - lead) % LOOKAHEAD];
  };
  // The least need over each window ahead, by a queue of the frames that could still be the least.
  std::deque<size_t> candidates;
  for (size_t at = 0; at < extent + lead; ++at) {
    if (at < extent) {
      const double need = needed(at);
      while (!candidates.empty() && needed(candidates.back()) >= need) candidates.pop_back();
      candidates.push_back(at);
    }
    if (at >= lead) {
      const size_t window = at - lead;
      while (candidates.front() < window) candidates.pop_front();
      window_done(window, needed(candidates.front()));
    }
  }
}

// The true peak of interleaved stereo as the meter reads it over the whole, read only round the crests that come near
// it by the limiter's own reading: far under them, the meter's reading cannot come near either.
double VerifiedPeak(std::span<const float> stereo, const CrestsOver& crests) {
  constexpr size_t ROUND = 256;  // frames read either side of a near crest, for the meter's interpolation to settle
  const std::vector<bool>& near = crests.near;
  const size_t frames = near.size();
  double peak = SILENT;
  for (size_t frame = 0; frame < frames;) {
    if (!near[frame]) {
      ++frame;
      continue;
    }
    // A stretch of near crests, with nothing near for ROUND frames after it.
    size_t end = frame + 1;
    for (size_t quiet = 0; end < frames && quiet < ROUND; ++end) quiet = near[end] ? 0 : quiet + 1;
    const size_t first = frame - std::min(frame, ROUND), last = std::min(frames, end + ROUND);
    peak = std::max(peak, TruePeak(stereo.data() + 2 * first, last - first));
    frame = last;
  }
  return peak;
}

// Eight poles of Butterworth high-pass: steep, so that a short burst that sits off the middle leaves next to nothing
// below 10 Hz, and flat from 30 Hz, so that a thud keeps its weight.
EightPoles DcFilter() {
  EightPoles filter;
  filter.Set(Filter::High, DC_CUTOFF, SAMPLE_RATE);
  return filter;
}

}  // namespace

std::optional<LevelTarget> TargetOf(const Recipe& recipe, double seconds) {
  if (!recipe.tier) return std::nullopt;
  const Tier& tier = *recipe.tier;
  const bool momentary =
      tier.momentary && !recipe.loop && recipe.channel == platform::Channel::Sfx && seconds <= LONGEST_BY_MOMENTS;
  return LevelTarget{.lufs = (momentary ? *tier.momentary : tier.integrated) + recipe.level,
                     .momentary = momentary,
                     .below = tier.below,
                     .above = tier.above};
}

void BlockDc(std::span<float> stereo, bool loop) {
  const size_t frames = stereo.size() / 2;
  for (size_t channel = 0; channel < 2; ++channel) {
    EightPoles filter = DcFilter();
    if (loop) {
      const size_t priming = std::min(frames, static_cast<size_t>(LOOP_PRIMING * SAMPLE_RATE));
      for (size_t frame = frames - priming; frame < frames; ++frame) filter.Tick(stereo[2 * frame + channel]);
    }
    for (size_t frame = 0; frame < frames; ++frame) {
      float& sample = stereo[2 * frame + channel];
      sample = static_cast<float>(filter.Tick(sample));
    }
  }
}

void Level(std::span<float> stereo, const Recipe& recipe) {
  const size_t frames = stereo.size() / 2;
  if (frames < 2) return;
  const std::optional<LevelTarget> target = TargetOf(recipe, static_cast<double>(frames) / SAMPLE_RATE);
  double gain = 1, most = 1;
  const Readings loudness_alone{.fine = target && target->momentary,
                                .momentary = target && target->momentary,
                                .short_term = false,
                                .true_peak = false,
                                .below_hearing = false};
  if (target) {
    const double first = ReadingOf(Meter(stereo.data(), frames, 2, SAMPLE_RATE, loudness_alone), *target);
    if (first > SILENT) gain = FromDecibels(target->lufs - first);
    // A mix far down is read without its quietest stretches, which lie under the meter's absolute gate until the gain
    // brings them up: it is brought up first and read again.
    if (first > SILENT && first < QUIET_MIX) {
      for (float& sample : stereo) sample = static_cast<float>(sample * gain);
      const double again = ReadingOf(Meter(stereo.data(), frames, 2, SAMPLE_RATE, loudness_alone), *target);
      gain = again > SILENT ? FromDecibels(target->lufs - again) : 1;
    }
    most = gain * FromDecibels(LONGEST_PUSH);
  }
  const double aim = FromDecibels(DETECTED_CEILING);
  double ceiling = aim;
  const double highest = HighestCrest(stereo, recipe.loop);
  // Without a tier, as a sound made in code for a test, the gain alone brings the peaks under the ceiling.
  if (!target) gain = std::min(1.0, ceiling / std::max(highest, 1e-9));
  // Far enough under the ceiling, the gain alone does: every reading moves with it.
  if (!target || highest * gain < ceiling * FromDecibels(-SURE)) {
    for (float& sample : stereo) sample = static_cast<float>(sample * gain);
    return;
  }
  // Only a sound that meets the limiter holds its crests, which every turn of the limiter reads again: they are read
  // twice, so that a long loop that its gain alone brings to its tier holds none.
  const std::vector<float> crests = CrestsOf(stereo, recipe.loop);
  std::vector<float> out(stereo.size());
  // The limited sound at this gain and ceiling, rid again of what the gain moving under a bass makes below hearing.
  // The filter shifts a bass against what lies over it, and so moves the crests: the ceiling is tightened by what
  // the limiter's own reading of the result finds over, which is far quicker than the meter's.
  const double near = aim * FromDecibels(-SURE);
  std::optional<CrestsOver> crests_after;
  const auto limit = [&] {
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
      GainsFor(crests, ceiling / gain, recipe.loop, [&](size_t frame, float limited) {
        out[2 * frame] = static_cast<float>(stereo[2 * frame] * gain * limited);
        out[2 * frame + 1] = static_cast<float>(stereo[2 * frame + 1] * gain * limited);
      });
      BlockDc(out, recipe.loop);
      // The last turn's crests go before this turn's are read, rather than beside them.
      crests_after.reset();
      crests_after.emplace(out, recipe.loop, near);
      const double after = crests_after->highest;
      // Done when the crests are at the ceiling, or only under it and no tighter than the first guess.
      if (after <= aim * 1.001 && (after >= aim * LOOSE || ceiling >= aim)) return;
      ceiling *= std::pow(aim / after, after > aim ? OVERREACH : 1);
    }
  };
  // The meter reads the loudness that the limiter took away, which a little more gain gives back; then, once, the
  // true peak as the checks read it, which the limiter's own reading comes within hundredths of a dB of. Only an
  // over found there tightens the ceiling again.
  const Readings heard_alone{.fine = target->momentary,
                             .momentary = target->momentary,
                             .short_term = false,
                             .true_peak = false,
                             .below_hearing = false};
  const auto verify = [&] { return VerifiedPeak(out, *crests_after); };
  double true_peak = SILENT;
  bool verified = false;
  for (int attempt = 0; attempt < 2 * ATTEMPTS; ++attempt) {
    limit();
    verified = false;
    const double heard = ReadingOf(Meter(out.data(), frames, 2, SAMPLE_RATE, heard_alone), *target);
    if (heard > SILENT && std::abs(target->lufs - heard) > CLOSE_ENOUGH && gain < most) {
      gain = std::min(gain * FromDecibels(target->lufs - heard), most);
      continue;
    }
    true_peak = verify();
    verified = true;
    if (true_peak <= TRUE_PEAK_CEILING - MARGIN / 2) break;
    ceiling *= FromDecibels(TRUE_PEAK_CEILING - MARGIN - true_peak);
  }
  if (!verified) true_peak = verify();
  // Still over after every attempt, as a sound of nothing but peaks might be: the whole of it comes down.
  const double over = true_peak - (TRUE_PEAK_CEILING - MARGIN);
  const double last = over > 0 ? FromDecibels(-over) : 1;
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<float>(out[i] * last);
}

}  // namespace sound
