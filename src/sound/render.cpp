#include "sound/render.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "sound/chance.h"
#include "sound/filter.h"
#include "sound/master.h"
#include "sound/model.h"
#include "sound/pages.h"
#include "sound/source.h"
#include "sound/toolkit.h"

namespace sound {

namespace {

constexpr double PI = std::numbers::pi;
constexpr size_t CONTROL_STEP = 32;  // frames between updates of pitch and filter
constexpr double LONGEST = 60;       // seconds
constexpr double SHORTEST = 0.02;
constexpr double LOOP_OVERLAP = 1.5;  // seconds of crossfade at most, where a loop's end runs into its start
constexpr double END_FADE = 0.01;     // against a click where a sound is cut off
constexpr double QUIET = 1e-5;        // a held note this far down has ended
constexpr double FADED = 1e-3;        // a note let go this far down is out of hearing, and what it leaves may be cut
// A burst of noise shaped by its envelope holds, at random, more push one way than the other, the more the shorter
// it is and the lower its band reaches: a thud of low noise leans by a tenth of full scale. That is not heard, but it
// moves the speaker, so a noise let go after a length has a high-pass under it after its envelope, far under any
// note. (One held to the end, as a bed's, does not lean: its envelope only rises once.)
constexpr double NOISE_FLOOR = 30;  // Hz

double FromDecibels(double db) { return std::pow(10.0, db / 20); }

// The mix of a sound, interleaved stereo before it is levelled. Each sample is worked out in doubles and kept in a
// float, whose rounding lies some 140 dB under the sound: a long loop's mix is held in half the memory.
using Mix = std::vector<float, PageAllocator<float>>;

struct Note {
  size_t start = 0;
  double length = 0;  // seconds
  double pitch = 0;
  double gain = 0;
  double pan = 0;
};

// A smooth random wander between -1 and 1, through a new point every 1 / rate seconds of the sound. In a loop the
// points come round again with the period, so that the movement goes on across the seam as anywhere else.
class Wander {
 public:
  Wander(double rate, double seconds, double period, Chance& chance) {
    rate = std::max(rate, 0.01);
    size_t count = static_cast<size_t>(std::ceil(rate * seconds)) + 2;
    if (period > 0) {
      count = std::max<size_t>(2, static_cast<size_t>(std::lround(rate * period)));
      rate = static_cast<double>(count) / period;
    }
    per_frame_ = rate / SAMPLE_RATE;
    points_.resize(count);
    for (double& point : points_) point = chance.Signed();
  }

  double At(size_t frame) const {
    const double position = static_cast<double>(frame) * per_frame_;
    const double whole = std::floor(position);
    const auto index = static_cast<size_t>(whole);
    const double from = points_[index % points_.size()], to = points_[(index + 1) % points_.size()];
    const double blend = 0.5 - 0.5 * std::cos(PI * (position - whole));
    return from + (to - from) * blend;
  }

 private:
  double per_frame_ = 0;
  std::vector<double> points_;
};

// A steady movement's rate, brought in a loop to the nearest whole number of cycles in the period (one at least).
double FitToPeriod(double rate, double period) {
  if (period <= 0 || rate <= 0) return rate;
  return std::max(1.0, std::round(rate * period)) / period;
}

// In a loop of `period` seconds, notes held to the end run on past it into the crossfade; a one-shot's are let go
// in time for their release to end with the sound. A loop's steady repeats that go on all the way round are spaced
// to make whole beats in the period, so that the beat carries on across the seam.
std::vector<Note> NotesOf(const Layer& layer, double pitch_factor, double sound_length, double period, size_t frames,
                          Chance& chance) {
  std::vector<Note> notes;
  const int repeat = std::max(layer.repeat, 1);
  double every = layer.every;
  if (period > 0 && repeat > 1 && every > 0 && layer.at + (repeat - 1) * every >= period - every) {
    every = period / std::max(1.0, std::round(period / every));
  }
  for (int i = 0; i < repeat; ++i) {
    const double start = std::max(0.0, layer.at + i * every + layer.jitter * every * chance.Signed() / 2);
    const auto first = static_cast<size_t>(start * SAMPLE_RATE);
    const double pitch = layer.pitch * pitch_factor * std::pow(2.0, layer.spread * chance.Signed() / 12);
    const double pan = std::clamp(layer.pan + layer.scatter * chance.Signed(), -1.0, 1.0);
    if (first >= frames) continue;
    const double to_end = sound_length - start - (period > 0 ? 0 : std::max(layer.release, 0.0));
    notes.push_back({.start = first,
                     .length = layer.length > 0 ? layer.length : std::max(to_end, 0.0),
                     .pitch = pitch,
                     .gain = layer.gain * FromDecibels(layer.fade * i),
                     .pan = pan});
  }
  std::ranges::sort(notes, {}, &Note::start);
  return notes;
}

// The high-pass under a burst of noise answers it with a slow swing back the other way, which goes on after the burst
// has died away: it is let out to its end (or until the next note goes on through it), not cut off with a click.
void LetOut(Filters& floor, size_t frame, size_t end, double left, double right, Mix& mix) {
  constexpr double GONE = 1e-9;
  constexpr size_t STILL = 64;  // samples in a row that far down, once the swing is over
  for (size_t still = 0; frame < end && still < STILL; ++frame) {
    const double sample = floor.Tick(0);
    still = std::abs(sample) < GONE ? still + 1 : 0;
    mix[2 * frame] += sample * left;
    mix[2 * frame + 1] += sample * right;
  }
}

// Adds one layer into the stereo mix. Modulations are worked out every few frames, and the loudness moves smoothly
// between them.
// In a loop (`period` seconds, else 0) the slow movements make whole cycles in the period. A struck model held for a
// length is damped over its release as any other.
void RenderLayer(const Layer& layer, Model& model, Filters& filter, const std::vector<Note>& notes, double period,
                 Chance& chance, Mix& mix) {
  const size_t frames = mix.size() / 2;
  const Wander swell(layer.swell_rate, static_cast<double>(frames) / SAMPLE_RATE, period, chance);
  const bool moves_pitch = layer.sweep != 1 || layer.vibrato != 0 || layer.wander != 0;
  const bool moves_cutoff = layer.filter != Filter::None && (layer.cutoff_sweep != 1 || layer.drift != 0);
  const double wobble_step = 2 * PI * FitToPeriod(layer.wobble_rate, period) / SAMPLE_RATE;
  const double vibrato_step = 2 * PI * FitToPeriod(layer.vibrato_rate, period) / SAMPLE_RATE;
  if (layer.filter != Filter::None) filter.Set(layer.filter, layer.cutoff, layer.q);
  const bool floored = KindOf(layer.source).floored && layer.length > 0;
  Filters floor;
  floor.SetButterworth(Filter::High, NOISE_FLOOR);

  double envelope = 0, wander = 0;
  const auto modulation = [&](size_t frame) {
    double factor = 1;
    if (layer.swell > 0) factor *= 1 - layer.swell * (0.5 + 0.5 * swell.At(frame));
    if (layer.wobble > 0) factor *= 1 - layer.wobble * (0.5 + 0.5 * std::sin(wobble_step * static_cast<double>(frame)));
    return factor;
  };
  double level = modulation(0), level_step = 0;
  for (size_t n = 0; n < notes.size(); ++n) {
    const Note& note = notes[n];
    const size_t end = n + 1 < notes.size() ? notes[n + 1].start : frames;
    const double attack = std::max(layer.attack, 1.0 / SAMPLE_RATE);
    const double held = std::max(note.length, attack);
    const double fall = std::exp(-6.9 / (std::max(layer.release, 0.001) * SAMPLE_RATE));  // 60 dB in the release
    const double from = envelope;
    const double left = std::cos((note.pan + 1) * PI / 4), right = std::sin((note.pan + 1) * PI / 4);
    model.NoteOn(note.pitch, layer.strength);
    bool released = false, hushed = false;
    for (size_t frame = note.start; frame < end; ++frame) {
      const double time = static_cast<double>(frame - note.start) / SAMPLE_RATE;
      if ((frame - note.start) % CONTROL_STEP == 0) {
        const double progress = std::min(time / std::max(note.length, 1e-3), 1.0);
        wander = swell.At(frame);
        level_step = (modulation(frame + CONTROL_STEP) - level) / CONTROL_STEP;
        if (moves_pitch) {
          const double vibrato =
              layer.vibrato * std::sin(vibrato_step * static_cast<double>(frame)) + layer.wander * wander;
          model.SetPitch(note.pitch * std::pow(layer.sweep, progress) * std::pow(2.0, vibrato / 12));
        }
        if (moves_cutoff) {
          const double cutoff =
              layer.cutoff * std::pow(layer.cutoff_sweep, progress) * std::pow(2.0, layer.drift * wander);
          filter.Set(layer.filter, cutoff, layer.q);
        }
      }
      if (!released && time >= held) {
        model.NoteOff();
        released = true;
      }
      if (time < attack) {
        envelope = from + (1 - from) * time / attack;
      } else if (!released) {
        envelope = 1;
      } else {
        envelope *= fall;
        if (!hushed && envelope < FADED) {
          model.Hush();
          hushed = true;
        }
        if (envelope < QUIET) {
          if (floored) LetOut(floor, frame, end, left, right, mix);
          break;
        }
      }
      level += level_step;
      double sample = model.Tick();
      if (layer.filter != Filter::None) sample = filter.Tick(sample);
      sample *= envelope * level * note.gain;
      if (floored) sample = floor.Tick(sample);
      mix[2 * frame] += sample * left;
      mix[2 * frame + 1] += sample * right;
    }
  }
}

// The toolkit's objects of one render, which are made and ended under the lock.
struct Rig {
  std::vector<std::unique_ptr<Model>> models;
  std::unique_ptr<Reverb> reverb;

  // A model that cannot be made, as when its wave tables are missing, fails the render with the toolkit's reason.
  Rig(const Recipe& recipe, Chance& chance) {
    const ToolkitLock lock;
    try {
      for (const Layer& layer : recipe.layers) {
        models.push_back(std::make_unique<Model>(layer, chance));
      }
      if (recipe.reverb > 0) reverb = OpenToolkit().make_reverb();
    } catch (const ToolkitError& error) {
      Clear();
      throw std::runtime_error(recipe.path + ": " + error.what());
    }
  }

  ~Rig() {
    const ToolkitLock lock;
    Clear();
  }

  void Clear() {
    models.clear();
    reverb.reset();
  }
};

// The frames past the period run into the start, which fades in under them, so that the last frame leads on to
// the first as any frame leads on to the next. In place: each of the first frames reads only itself and one past
// the period, which no other frame writes.
void Wrap(Mix& mix, size_t period, size_t overlap) {
  for (size_t frame = 0; frame < overlap; ++frame) {
    const double blend = PI / 2 * static_cast<double>(frame) / static_cast<double>(overlap);
    for (size_t channel = 0; channel < 2; ++channel) {
      const size_t i = 2 * frame + channel;
      mix[i] = mix[i] * std::sin(blend) + mix[2 * period + i] * std::cos(blend);
    }
  }
  mix.resize(2 * period);  // keeping its room, which goes with the mix at the end of the render
}

// Cuts off the end once it stays this far below the peak, as a sound's length is only a guess at how long it rings.
void TrimEnd(Mix& mix) {
  constexpr double BELOW_PEAK = 1e-3, KEPT = 0.03;
  double peak = 0;
  for (const double sample : mix) peak = std::max(peak, std::abs(sample));
  size_t last = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    if (std::abs(mix[i]) > peak * BELOW_PEAK) last = i / 2;
  }
  const size_t frames = std::min(mix.size() / 2, last + static_cast<size_t>(KEPT * SAMPLE_RATE));
  mix.resize(2 * std::max<size_t>(frames, 2));
}

void FadeEnd(Mix& mix) {
  const size_t frames = mix.size() / 2;
  const size_t fade = std::min(frames, static_cast<size_t>(END_FADE * SAMPLE_RATE));
  for (size_t i = 0; i < fade; ++i) {
    const double gain = static_cast<double>(i) / static_cast<double>(fade);
    mix[2 * (frames - 1 - i)] *= gain;
    mix[2 * (frames - 1 - i) + 1] *= gain;
  }
}

// The whole sound: its mix, rid of what lies below hearing (before a one-shot's quiet end is cut, so that the
// filter's own tail is cut with it), brought to its tier's level under the true-peak ceiling, and faded out.
Mix MixOf(const Recipe& recipe) {
  const double length = std::clamp(recipe.length, SHORTEST, LONGEST);
  const auto period = static_cast<size_t>(length * SAMPLE_RATE);
  const size_t overlap = recipe.loop ? static_cast<size_t>(std::min(LOOP_OVERLAP, length / 4) * SAMPLE_RATE) : 0;
  const size_t frames = period + overlap;

  SeedToolkit(recipe.seed);
  struct Unseed {
    ~Unseed() { UnseedToolkit(); }
  } unseed;
  Chance chance(recipe.seed);
  const double pitch_factor = std::pow(2.0, recipe.shift / 12);

  Mix mix(2 * frames, 0.0f);
  {
    Rig rig(recipe, chance);
    std::vector<Filters> filters(recipe.layers.size());
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
      const Layer& layer = recipe.layers[i];
      const double period = recipe.loop ? length : 0;
      const auto notes = NotesOf(layer, pitch_factor, recipe.loop ? length + overlap / double{SAMPLE_RATE} : length,
                                 period, frames, chance);
      RenderLayer(layer, *rig.models[i], filters[i], notes, period, chance, mix);
    }
    if (rig.reverb) rig.reverb->Add(recipe.room, recipe.reverb, mix.data(), mix.size());
  }
  if (recipe.loop) {
    Wrap(mix, period, overlap);
    BlockDc(mix, true);
  } else {
    BlockDc(mix, false);
    if (recipe.trim) TrimEnd(mix);
  }
  ReleaseFrom(mix, mix.size());  // what was cut off is not held while the sound is levelled
  Level(mix, recipe);
  if (!recipe.loop)
    FadeEnd(mix);  // after the limiter, whose filter against what its gain leaves below hearing rings on
  return mix;
}

}  // namespace

Pcm Render(const Recipe& recipe) {
  const Mix mix = MixOf(recipe);
  return Pcm{std::vector<float>(mix.begin(), mix.end())};
}

Samples16 RenderSamples16(const Recipe& recipe) {
  // Written from the end a stretch at a time, the mix giving back each stretch once it is written, so that a long
  // sound is held about once rather than as its mix and its samples together.
  constexpr size_t STRETCH = size_t{64} << 10;
  Mix mix = MixOf(recipe);
  Samples16 samples(mix.size());
  for (size_t end = mix.size(); end > 0;) {
    const size_t start = end - std::min(end, STRETCH);
    for (size_t i = start; i < end; ++i) samples[i] = ToSample16(mix[i]);
    ReleaseFrom(mix, start);
    end = start;
  }
  return samples;
}

}  // namespace sound
