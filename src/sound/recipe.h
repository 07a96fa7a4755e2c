#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"

namespace sound {

// What makes a layer's sound. Most are physical models of the synthesis toolkit; `preset` picks among their variants.
enum class Source {
  Bar,      // struck bars: marimba, vibraphone, agogo, wood, reso, wood2, beats, two-fixed, clump
  Bowl,     // banded waveguides: bar, tuned bar, glass, bowl
  Pluck,    // a plucked string
  String,   // a stiff plucked string
  Bell,     // a tubular bell
  Chime,    // an electric piano's tine
  Whistle,  // a pea whistle
  Bottle,   // a blown bottle
  Bow,      // a bowed string, low and slow for creaks
  Shaker,   // grains: see SHAKERS for the kinds
  Plate,    // a struck square membrane
  Noise,    // white noise, to be filtered
  Tone,     // a sine
  Saw,      // a band-limited sawtooth
  Square,   // a band-limited square
  Murmur,   // a formant voice mumbling syllables
};

enum class Filter { None, Low, High, Band };

// One timed strand of a sound, which may repeat.
struct Layer {
  Source source = Source::Noise;
  int preset = 0;
  std::string where;  // "file:line", for messages

  double at = 0;       // seconds from the start of the sound
  double length = 0;   // how long each note is held; 0 means to the end of the sound
  double pitch = 440;  // Hz
  double sweep = 1;    // the pitch at the end of the note, as a multiple of the start's
  double strength = 0.8;
  double attack = 0.002;
  double release = 0.05;
  double gain = 1;  // linear
  double pan = 0;   // -1 left .. 1 right

  Filter filter = Filter::None;
  double cutoff = 1000;     // Hz
  double q = 0.707;         // resonance of the filter
  double cutoff_sweep = 1;  // the cutoff at the end of the note, as a multiple of the start's

  // Repeats: `repeat` notes `every` seconds apart, each moved by up to `jitter` of the gap, pitched up to `spread`
  // semitones either way, panned up to `scatter` either way, and `fade` dB quieter than the one before.
  int repeat = 1;
  double every = 0.25;
  double jitter = 0;
  double spread = 0;
  double scatter = 0;
  double fade = 0;

  // Slow random swells of the loudness (and of the cutoff by `drift` octaves, and of the pitch by `wander`
  // semitones); a steady wobble; a vibrato.
  double swell = 0;  // depth 0..1
  double swell_rate = 0.3;
  double drift = 0;
  double wander = 0;
  double wobble = 0;  // depth 0..1
  double wobble_rate = 4;
  double vibrato = 0;  // semitones
  double vibrato_rate = 5;

  // Of some models: stick hardness or breath noise, strike position, the number of grains of a shaker, syllables a
  // second of a murmur.
  double hardness = -1;
  double position = -1;
  double objects = -1;
  double rate = 4;
};

// A step of the mix that a sound is brought to, from the table of tiers (assets/sounds/tiers.xml): a short one-shot
// by the loudest 400 ms of it (momentary loudness), anything longer, a loop and a voice by the whole (integrated).
struct Tier {
  std::string name;
  std::optional<double> momentary;  // LUFS; none: always by the whole
  double integrated = 0;            // LUFS
  double below = 0, above = 0;      // LU either side of the target that a render may lie
};

// Everything needed to render one stand-in sound. Rendering a recipe twice gives the same samples.
struct Recipe {
  std::string path;  // under assets/levels/, without an extension
  platform::Channel channel = platform::Channel::Sfx;
  std::string served_by;  // the written recipe's "file:line", or the word and its kind that gave the default

  double length = 0;  // seconds; for a loop its period
  bool loop = false;
  bool trim = false;         // the quiet end of a one-shot sound is cut off
  double reverb = 0;         // wet share 0..1
  double room = 0.5;         // room size 0..1
  std::optional<Tier> tier;  // none: only the peaks and what lies below hearing are seen to, not the loudness
  double level = 0;          // dB under its tier's target that this sound is brought to, for one heard under the rest
  double shift = 0;          // semitones by which every pitch is moved: how variants of one recipe differ
  uint32_t seed = 0;
  std::vector<Layer> layers;
};

}  // namespace sound
