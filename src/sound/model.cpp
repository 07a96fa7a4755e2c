#include "sound/model.h"

#include <stk/BandedWG.h>
#include <stk/BlitSaw.h>
#include <stk/BlitSquare.h>
#include <stk/BlowBotl.h>
#include <stk/Bowed.h>
#include <stk/Mesh2D.h>
#include <stk/ModalBar.h>
#include <stk/Noise.h>
#include <stk/Plucked.h>
#include <stk/Rhodey.h>
#include <stk/Shakers.h>
#include <stk/SineWave.h>
#include <stk/StifKarp.h>
#include <stk/TubeBell.h>
#include <stk/VoicForm.h>
#include <stk/Whistle.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <vector>

#include "sound/chance.h"
#include "sound/filter.h"
#include "sound/pcm.h"

// The toolkit's noise and grains draw on the C library's rand(). These take its place in the whole process with a
// generator of each thread's own, so that renders on several threads neither race nor disturb one another. While a
// render runs, the toolkit's own seeding from the clock is ignored.
namespace {

struct ToolkitRandom {
  uint32_t state = 1;
  bool seeded = false;
};

thread_local ToolkitRandom toolkit_random;

}  // namespace

extern "C" int rand() noexcept {
  uint32_t& state = toolkit_random.state;
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 1) & 0x7fffffff);
}

extern "C" void srand(unsigned seed) noexcept {
  if (!toolkit_random.seeded) toolkit_random.state = seed;
}

namespace sound {

namespace {

// The toolkit keeps a list of all its objects and two settings for the whole process. The list is guarded here;
// the settings are made once, before the first object.
std::mutex& ToolkitMutex() {
  static std::mutex mutex;
  return mutex;
}

void SetUpToolkit() {
  static std::once_flag once;
  std::call_once(once, [] {
    stk::Stk::setSampleRate(SAMPLE_RATE);
    stk::Stk::setRawwavePath(STK_RAWWAVES);
    stk::Stk::showWarnings(false);
  });
}

constexpr int GUIRO = 19, WRENCH = 20;  // the shakers that are ratchets

// The shaker's kinds are chosen through the pitch of a note, as if it were a key number.
double ShakerKey(int type) { return 220.0 * std::pow(2.0, (type + 64 - 57) / 12.0); }

// Gains in dB that bring each model, struck or blown at the usual strength, to about the same peak as plain noise, so
// that a layer's gain means the same whatever it is made of. Measured once, by ear and meter.
constexpr std::array<double, 9> BAR_GAINS = {7, 9.5, 9.5, 9.3, 9.6, 15, 14.7, 14.2, 14};
constexpr std::array<double, 4> BOWL_GAINS = {27.5, 19.7, 26, 16.7};
constexpr std::array<double, 23> SHAKER_GAINS = {19,   17,   21,   12.3, 6.6, 25,   13.8, 9.6, 16.3, 15.7, 11.3, 20,
                                                 13.6, 11.1, 10.4, 13.4, 8.7, 12.4, 9.7,  6.4, 3.3,  31.7, 33};
constexpr double BELL_GAIN = 7.4, CHIME_GAIN = 6.6, BOTTLE_GAIN = 7.9, BOW_GAIN = 8, MURMUR_GAIN = -6,
                 PLATE_GAIN = 10.2, PLUCK_GAIN = 5.4, STRING_GAIN = 2.4, WHISTLE_GAIN = 2.5, BUZZ_GAIN = 1.6;

double FromDecibels(double db) { return std::pow(10.0, db / 20); }

constexpr int MAX_PLATE = 11;  // the widest mesh whose length, one more, the toolkit still holds
constexpr std::array<const char*, 9> VOWELS = {"aaa", "ahh", "ehh", "ihh", "ohh", "uhh", "eee", "aww", "ooo"};
constexpr std::array<const char*, 4> HUMS = {"mmm", "nnn", "lll", "rrr"};

}  // namespace

ToolkitLock::ToolkitLock() {
  ToolkitMutex().lock();
  SetUpToolkit();
}
ToolkitLock::~ToolkitLock() { ToolkitMutex().unlock(); }

void SeedToolkit(uint32_t seed) {
  toolkit_random.state = seed;
  toolkit_random.seeded = true;
}

void UnseedToolkit() { toolkit_random.seeded = false; }

namespace {

// A struck bar as the toolkit models it, with what a real bar has and the toolkit's lacks. Its modes lose their energy
// the faster the higher they lie, to the air and inside the material, where the toolkit gives every mode of a preset
// about the same decay; the stick's contact, however hard, gives little near the top of hearing, where the toolkit
// sends its whole strike out as it is; and a mode past the highest frequency is not sounded, where the toolkit would
// fold it down by octaves into the audible band.
class DampedBar final : public stk::ModalBar {
 public:
  DampedBar(int preset, double hardness, double position) {
    setPreset(preset);
    setStickHardness(hardness);
    setStrikePosition(position);
    for (unsigned int mode = 0; mode < nModes_; ++mode) modes_.push_back({ratios_[mode], radii_[mode]});
    contact_.Set(Filter::Low, CONTACT_SOFT + (CONTACT_HARD - CONTACT_SOFT) * hardness, std::numbers::sqrt2 / 2);
  }

  void setFrequency(stk::StkFloat frequency) override {
    baseFrequency_ = frequency;
    for (unsigned int mode = 0; mode < nModes_; ++mode) {
      const Mode& preset = modes_[mode];
      const double at = preset.ratio < 0 ? -preset.ratio : preset.ratio * frequency;  // below 0: a fixed frequency
      if (at >= HIGHEST) {
        filters_[mode]->setResonance(HIGHEST, preset.radius);
        filters_[mode]->setGain(0);
        continue;
      }
      // As the toolkit's own resonators: struck alike, a mode damped more only rings for less long.
      const double high = at / DAMPING_REFERENCE;
      filters_[mode]->setResonance(at, preset.radius * std::exp(-std::pow(high, 4) / (DAMPING_TIME * SAMPLE_RATE)));
    }
  }

  stk::StkFloat tick(unsigned int channel = 0) override { return contact_.Tick(stk::ModalBar::tick(channel)); }

 private:
  struct Mode {
    double ratio, radius;
  };
  // A mode at the reference frequency loses a further two thirds of its strength every DAMPING_TIME, one an octave
  // lower sixteen times slower: the middle of the range keeps the preset's ring, the top rings for a moment only.
  static constexpr double DAMPING_REFERENCE = 16000, DAMPING_TIME = 0.005;
  // Where the stick's contact has halved what it gives, for the softest stick and the hardest.
  static constexpr double CONTACT_SOFT = 7000, CONTACT_HARD = 10000;
  static constexpr double HIGHEST = SAMPLE_RATE * 0.45;
  std::vector<Mode> modes_;
  Filters contact_;  // down by half at the contact's frequency
};

// A struck sheet as the toolkit's mesh models it, with the air and the sheet's own losses that the mesh lacks: it sends
// its modes out alike to the top of hearing, where a real sheet of metal has given up most of its ring within a few
// kHz of the top of its clang. Its sound is rolled off above the shimmer.
class DampedPlate final : public stk::Mesh2D {
 public:
  DampedPlate(unsigned short width, unsigned short length) : stk::Mesh2D(width, length) {
    losses_.SetButterworth(Filter::Low, SHIMMER);
  }

  stk::StkFloat tick(unsigned int channel = 0) override { return losses_.Tick(stk::Mesh2D::tick(channel)); }

 private:
  static constexpr double SHIMMER = 9000;  // Hz, 3 dB down; 24 dB an octave above it
  Filters losses_;
};

}  // namespace

struct Model::Parts {
  std::unique_ptr<stk::Instrmnt> instrument;
  std::unique_ptr<stk::Noise> noise;
  std::unique_ptr<stk::SineWave> sine;
  std::unique_ptr<stk::BlitSaw> saw;
  std::unique_ptr<stk::BlitSquare> square;
};

// Speaks syllables of vowels and hums, in words of a few, with short pauses and a wandering pitch.
struct Model::Murmur {
  stk::VoicForm voice;
  Chance chance;
  double rate;
  double pitch = 150;
  double left = 0;  // samples until the next syllable or pause
  int syllables = 0;
  double step = 0;  // semitones from the speaker's pitch
  bool speaking = false;

  Murmur(double syllables_a_second, uint64_t seed) : chance(seed), rate(std::clamp(syllables_a_second, 1.0, 9.0)) {
    voice.setFilterSweepRate(0, 0.002);
    voice.setFilterSweepRate(1, 0.002);
    voice.setFilterSweepRate(2, 0.002);
    voice.setFilterSweepRate(3, 0.002);
  }

  void Next() {
    if (syllables == 0) {
      voice.quiet();
      syllables = 1 + chance.Below(4);
      left = SAMPLE_RATE * (0.08 + 0.22 * chance.Unit());
      return;
    }
    --syllables;
    const bool hum = chance.Unit() < 0.25;
    voice.setPhoneme(hum ? HUMS[chance.Below(HUMS.size())] : VOWELS[chance.Below(VOWELS.size())]);
    step = std::clamp(step * 0.6 + chance.Signed() * 2.5, -4.0, 4.0);
    voice.setFrequency(pitch * std::pow(2.0, step / 12));
    if (!speaking || syllables == 0 || chance.Unit() < 0.2) voice.speak();
    speaking = true;
    left = SAMPLE_RATE / rate * (0.7 + 0.6 * chance.Unit());
  }

  double Tick() {
    if (--left <= 0) Next();
    return voice.tick();
  }
};

Model::Model(const Layer& layer, Chance& chance)
    : source_(layer.source),
      preset_(layer.source == Source::Shaker ? std::clamp(layer.preset, 0, 22) : layer.preset),
      parts_(std::make_unique<Parts>()) {
  auto& parts = *parts_;
  const auto hardness = [&](double fallback) {
    return std::clamp(layer.hardness >= 0 ? layer.hardness : fallback, 0.0, 1.0);
  };
  const auto position = [&](double fallback) {
    return std::clamp(layer.position >= 0 ? layer.position : fallback, 0.0, 1.0);
  };
  switch (layer.source) {
    case Source::Bar: {
      parts.instrument = std::make_unique<DampedBar>(std::clamp(layer.preset, 0, 8), hardness(0.6), position(0.4));
      gain_ = FromDecibels(BAR_GAINS[std::clamp(layer.preset, 0, 8)]);
      break;
    }
    case Source::Bowl: {
      auto bowl = std::make_unique<stk::BandedWG>();
      bowl->setPreset(std::clamp(layer.preset, 0, 3));
      bowl->setStrikePosition(position(0.4));
      parts.instrument = std::move(bowl);
      gain_ = FromDecibels(BOWL_GAINS[std::clamp(layer.preset, 0, 3)]);
      break;
    }
    case Source::Pluck:
      parts.instrument = std::make_unique<stk::Plucked>(20.0);
      gain_ = FromDecibels(PLUCK_GAIN);
      break;
    case Source::String: {
      auto string = std::make_unique<stk::StifKarp>(20.0);
      string->setStretch(hardness(0.2) * 0.9 + 0.1);
      string->setPickupPosition(position(0.4));
      parts.instrument = std::move(string);
      gain_ = FromDecibels(STRING_GAIN);
      break;
    }
    case Source::Bell:
      parts.instrument = std::make_unique<stk::TubeBell>();
      gain_ = FromDecibels(BELL_GAIN);
      break;
    case Source::Chime:
      parts.instrument = std::make_unique<stk::Rhodey>();
      gain_ = FromDecibels(CHIME_GAIN);
      break;
    case Source::Whistle:
      parts.instrument = std::make_unique<stk::Whistle>();
      gain_ = FromDecibels(WHISTLE_GAIN);
      break;
    case Source::Bottle: {
      auto bottle = std::make_unique<stk::BlowBotl>();
      bottle->controlChange(4, hardness(0.2) * 128);  // breath noise
      parts.instrument = std::move(bottle);
      gain_ = FromDecibels(BOTTLE_GAIN);
      break;
    }
    case Source::Bow: {
      auto bow = std::make_unique<stk::Bowed>(8.0);
      bow->controlChange(2, hardness(0.8) * 128);  // bow pressure: high pressure scratches
      bow->controlChange(4, position(0.2) * 128);
      bow->setVibrato(0);
      parts.instrument = std::move(bow);
      gain_ = FromDecibels(BOW_GAIN);
      break;
    }
    case Source::Shaker: {
      const int type = std::clamp(layer.preset, 0, 22);
      auto shaker = std::make_unique<stk::Shakers>(type);
      if (layer.objects >= 0) shaker->controlChange(11, std::clamp(layer.objects, 0.0, 128.0));
      if (layer.hardness >= 0) shaker->controlChange(4, hardness(0.5) * 128);  // how long the grains rattle on
      parts.instrument = std::move(shaker);
      gain_ = FromDecibels(SHAKER_GAINS[type]);
      break;
    }
    case Source::Plate: {
      // The mesh is one row longer than wide, and the toolkit holds at most 12 of either.
      const auto size = static_cast<unsigned short>(std::clamp(layer.preset, 2, MAX_PLATE));
      auto plate = std::make_unique<DampedPlate>(size, static_cast<unsigned short>(size + 1));
      plate->setDecay(0.9 + 0.0999 * hardness(0.7));
      plate->setInputPosition(position(0.3), position(0.3) * 0.8);
      parts.instrument = std::move(plate);
      gain_ = FromDecibels(PLATE_GAIN);
      break;
    }
    case Source::Noise:
      parts.noise = std::make_unique<stk::Noise>(static_cast<unsigned>(chance.Next() | 1));
      break;
    case Source::Tone:
      parts.sine = std::make_unique<stk::SineWave>();
      break;
    case Source::Saw:
      parts.saw = std::make_unique<stk::BlitSaw>(layer.pitch);
      gain_ = FromDecibels(BUZZ_GAIN);
      break;
    case Source::Square:
      parts.square = std::make_unique<stk::BlitSquare>(layer.pitch);
      gain_ = FromDecibels(BUZZ_GAIN);
      break;
    case Source::Murmur:
      murmur_ = std::make_unique<Murmur>(layer.rate, chance.Next());
      gain_ = FromDecibels(MURMUR_GAIN);
      break;
  }
}

Model::~Model() = default;

void Model::NoteOn(double pitch, double strength) {
  strength_ = std::clamp(strength, 0.0, 1.0);
  auto& parts = *parts_;
  pitch = std::clamp(pitch, 20.0, SAMPLE_RATE * 0.45);
  if (source_ == Source::Shaker) {
    // A ratchet's first note only sets it going, and sounds no click: it is given a push before that note. (A push
    // before every note would hold it still after the second.)
    if ((preset_ == GUIRO || preset_ == WRENCH) && !pushed_) parts.instrument->controlChange(2, strength_ * 128);
    pushed_ = true;
    parts.instrument->noteOn(ShakerKey(preset_), strength_);
  } else if (parts.instrument) {
    parts.instrument->noteOn(pitch, strength_);
  } else if (murmur_) {
    murmur_->pitch = pitch;
    murmur_->syllables = 0;
    murmur_->left = 1;
    murmur_->voice.noteOn(pitch, strength_);
  } else {
    SetPitch(pitch);  // the models take theirs with the note
  }
}

// Struck bars and plucked strings are left ringing: the render's release damps them. The toolkit's own note-off would
// do it at once, setting new coefficients on resonators that ring (a bar's modes are also retuned there, where one
// lies past the highest frequency) or halving what runs round a string, and either throws a click across the top of
// the spectrum.
void Model::NoteOff() {
  auto& parts = *parts_;
  switch (source_) {
    case Source::Bar:
    case Source::Pluck:
    case Source::String:
    case Source::Shaker:
      break;
    default:
      if (parts.instrument) parts.instrument->noteOff(0.5);
  }
  if (murmur_) murmur_->voice.quiet();
}

// A bar or string let go of rings on inside at its own pace, only the render's release fading what is heard; left so,
// the next note's attack would bring it back. The others fall silent by themselves after their note-off.
void Model::Hush() {
  // Only these three hold an instrument that rings on; the tones, noises and voices have none.
  auto* instrument = parts_->instrument.get();
  switch (source_) {
    case Source::Bar:
      static_cast<stk::ModalBar*>(instrument)->clear();
      break;
    case Source::Pluck:
      static_cast<stk::Plucked*>(instrument)->clear();
      break;
    case Source::String:
      static_cast<stk::StifKarp*>(instrument)->clear();
      break;
    default:
      break;
  }
}

void Model::SetPitch(double pitch) {
  auto& parts = *parts_;
  pitch = std::clamp(pitch, 20.0, SAMPLE_RATE * 0.45);
  switch (source_) {
    case Source::Shaker:
    case Source::Plate:
    case Source::Bell:
    case Source::Noise:
      break;
    case Source::Tone:
      parts.sine->setFrequency(pitch);
      break;
    case Source::Saw:
      parts.saw->setFrequency(pitch);
      break;
    case Source::Square:
      parts.square->setFrequency(pitch);
      break;
    case Source::Murmur:
      murmur_->pitch = pitch;
      break;
    default:
      parts.instrument->setFrequency(pitch);
  }
}

double Model::Tick() {
  auto& parts = *parts_;
  double out = 0;
  if (parts.instrument) {
    out = parts.instrument->tick();
  } else if (parts.noise) {
    out = parts.noise->tick() * strength_;
  } else if (parts.sine) {
    out = parts.sine->tick() * strength_;
  } else if (parts.saw) {
    out = parts.saw->tick() * strength_;
  } else if (parts.square) {
    out = parts.square->tick() * strength_;
  } else if (murmur_) {
    out = murmur_->Tick();
  }
  return out * gain_;
}

}  // namespace sound
