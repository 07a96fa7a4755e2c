// The synthesis toolkit's side of the stand-in sounds: the models that play a layer, and the room that a sound rings
// in. Built as a module of its own, which the sounds open at their first render (sound/toolkit.h).
#include <stk/BandedWG.h>
#include <stk/Blit.h>
#include <stk/BlitSaw.h>
#include <stk/BlitSquare.h>
#include <stk/BlowBotl.h>
#include <stk/Bowed.h>
#include <stk/FormSwep.h>
#include <stk/FreeVerb.h>
#include <stk/Mesh2D.h>
#include <stk/ModalBar.h>
#include <stk/Noise.h>
#include <stk/OnePole.h>
#include <stk/Phonemes.h>
#include <stk/Plucked.h>
#include <stk/Rhodey.h>
#include <stk/Shakers.h>
#include <stk/SineWave.h>
#include <stk/StifKarp.h>
#include <stk/TubeBell.h>
#include <stk/Whistle.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <string_view>
#include <vector>

#include "sound/chance.h"
#include "sound/filter.h"
#include "sound/pcm.h"
#include "sound/toolkit.h"

namespace sound {

namespace {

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

// The toolkit's saw and square are running sums of a train of impulses, begun from nothing: until the sum's leak (the
// saw's) or the blocker of what is steady after it (the square's, some 23 ms) has caught up, the wave swings between
// zero and its top alone, and a short beep is all pushed to one side. So many samples are run unheard before the first
// note, which brings what is left of that lean some 100 dB down.
constexpr int SETTLING = 12000;
constexpr int MAX_PLATE = 11;  // the widest mesh whose length, one more, the toolkit still holds
constexpr std::array<const char*, 9> VOWELS = {"aaa", "ahh", "ehh", "ihh", "ohh", "uhh", "eee", "aww", "ooo"};
constexpr std::array<const char*, 4> HUMS = {"mmm", "nnn", "lll", "rrr"};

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

// A voice's sound before it is shaped into words: the buzz of the vocal folds (a train of pulses with every
// harmonic up to the top of the speaking voice, falling away above the speaker's own corner as a throat's does)
// through the four resonances of the mouth, from the toolkit's table of phonemes. The resonances are moved together by
// a scale (a smaller or larger throat), and the upper ones given the strength that a speaking voice has there, where
// the table leaves them 20 to 40 dB under the first.
class Throat {
 public:
  Throat() {
    for (stk::FormSwep& formant : formants_) formant.setSweepRate(0.003);
    for (size_t i = 0; i < spread_.size(); ++i) spread_[i].SetAllpass(SPREAD_AT[i], SPREAD_Q);
  }

  // `corner` in Hz: a soft voice's harmonics fall away from low down, a pressed one's carry on.
  void SetEffort(double corner) { tilt_.setPole(std::exp(-2 * std::numbers::pi * corner / SAMPLE_RATE)); }

  void SetPitch(double hertz) {
    pulses_.setFrequency(hertz);
    pulses_.setHarmonics(static_cast<unsigned int>(std::clamp(TOP / hertz, 1.0, 200.0)));
  }

  void Say(unsigned int phoneme, double scale, double presence_db) {
    // Every vowel's first formant is as strong, as the vowels of speech are about as loud as one another, where the
    // table's differ by 20 dB.
    const double first = stk::Phonemes::formantGain(phoneme, 0);
    for (unsigned int formant = 0; formant < 4; ++formant) {
      const double lift = formant == 0 ? 0 : presence_db * (formant == 1 ? 0.4 : 1);
      const double gain = std::min(stk::Phonemes::formantGain(phoneme, formant) - first + lift, 0.0);
      formants_[formant].setTargets(stk::Phonemes::formantFrequency(phoneme, formant) * scale,
                                    stk::Phonemes::formantRadius(phoneme, formant), FromDecibels(gain));
    }
  }

  double Tick() {
    // The tilt's gain is one at the bottom; brought up so that what it passes of the middle stays about as loud.
    double buzz = tilt_.tick(pulses_.tick()) * TILT_MAKEUP;
    for (Section& spread : spread_) buzz = spread.Tick(buzz);
    double out = 0;
    for (stk::FormSwep& formant : formants_) out += formant.tick(buzz);
    return out;
  }

 private:
  static constexpr double TOP = 7000;  // Hz, the highest harmonic sounded
  static constexpr double TILT_MAKEUP = 8;
  // A pulse with every harmonic in one phase is all peak; a throat spreads its harmonics' phases, as these do, so
  // that the voice is as loud with peaks some 4 dB lower.
  static constexpr std::array<double, 3> SPREAD_AT = {350, 1100, 2600};  // Hz
  static constexpr double SPREAD_Q = 0.8;
  std::array<Section, 3> spread_;
  stk::Blit pulses_;
  stk::OnePole tilt_;
  std::array<stk::FormSwep, 4> formants_;
};

// The toolkit's table of phonemes, by name.
unsigned int PhonemeOf(const char* name) {
  for (unsigned int index = 0; index < 32; ++index) {
    if (std::string_view(stk::Phonemes::name(index)) == name) return index;
  }
  return 0;
}

// Speaks as a voice does, with no words: syllables at `rate` a second, each a consonant (a hiss, a puff, a hum or none)
// and a vowel that swells and falls away, so that the loudness beats at the syllable rate; words of one to three
// syllables, the first stressed (louder, longer, higher), and phrases of a few words, whose pitch starts high and
// falls, the last syllable drawn out, and a pause for breath after each. The speaker's colour: `formants` moves every
// formant (below 1 a larger throat, darker; above, a smaller one), `strength` is the effort (a soft voice is dark, a
// pressed one bright), `hardness` the breath in it.
struct Murmur final : Body {
  Throat voice;
  Chance chance;
  double rate;
  double formants;
  double breath;
  double presence;  // dB that the upper formants are lifted by
  double pitch = 150;

  // Where in the phrase: syllables left in the word and in the phrase, and the syllable under way.
  int word_left = 0, phrase_left = 0, phrase_length = 0;
  double length = 0, at = 0;   // the syllable's samples, and how far it has come
  double onset = 0;            // samples of its consonant
  double peak = 0;             // its vowel's loudness
  double tone = 0, glide = 0;  // semitones from the speaker's pitch, and how far the syllable falls or rises
  bool pause = true;           // a silence between phrases or words rather than a syllable
  enum class Consonant { None, Hiss, Puff, Hum } consonant = Consonant::None;
  bool switched = false;  // a hum has given way to its vowel
  bool stopped = false;   // let go: nothing more is said

  Filters hiss;  // the consonant's noise
  Filters air;   // breath on the voice, in the presence band
  Filters top;   // nothing of a voice heard from across a room lies much above this
  double envelope = 0, noise_envelope = 0;
  int until_pitch = 0;  // samples until the pitch is set again

  Murmur(const Layer& layer, uint64_t seed)
      : chance(seed),
        rate(std::clamp(layer.rate, 1.0, 9.0)),
        formants(std::clamp(layer.formants, 0.5, 2.0)),
        breath(std::clamp(layer.hardness >= 0 ? layer.hardness : 0.3, 0.0, 1.0)),
        presence(PRESENCE_SOFT + (PRESENCE_PRESSED - PRESENCE_SOFT) * std::clamp(layer.strength, 0.0, 1.0)) {
    gain = FromDecibels(MURMUR_GAIN);
    voice.SetEffort(CORNER_SOFT + (CORNER_PRESSED - CORNER_SOFT) * std::clamp(layer.strength, 0.0, 1.0));
    air.Set(Filter::Band, 3200, 0.9);
    top.SetButterworth(Filter::Low, TOP);
  }

  void NoteOn(double speaker_pitch, double /*strength*/) override {
    pitch = speaker_pitch;
    phrase_left = word_left = 0;
    pause = true;
    stopped = false;
    length = SAMPLE_RATE * 0.05;  // a breath before the first word
    at = 0;
    peak = 0;
  }

  void NextSyllable() {
    at = 0;
    if (phrase_left == 0 && !pause) {  // the phrase is said: a pause for breath
      pause = true;
      length = SAMPLE_RATE * (0.12 + 0.16 * chance.Unit());
      return;
    }
    if (phrase_left == 0) {
      phrase_length = phrase_left = 5 + static_cast<int>(chance.Below(10));
      word_left = 0;
    }
    if (word_left == 0 && !pause && chance.Unit() < 0.15) {  // now and then a short gap between words
      pause = true;
      length = SAMPLE_RATE * (0.03 + 0.04 * chance.Unit());
      return;
    }
    pause = false;
    const bool first = word_left == 0;
    if (first) word_left = std::min(phrase_left, 1 + static_cast<int>(chance.Below(3)));
    --word_left;
    --phrase_left;
    const bool last = phrase_left == 0;
    const double through = 1 - static_cast<double>(phrase_left) / std::max(phrase_length, 1);
    const bool stressed = first && chance.Unit() < 0.75;

    // Stress: louder, longer and higher; the phrase's pitch falls from its start, and its last syllable is drawn out
    // and falls further (or, now and then, rises as a question does).
    peak = stressed ? 1 : 0.78 + 0.12 * chance.Unit();
    double seconds = (0.9 + 0.2 * chance.Unit()) / rate * (stressed ? 1.12 : 0.92);
    if (last) seconds *= 1.2;
    length = SAMPLE_RATE * seconds;
    tone = 1.5 - 3 * through + (stressed ? 1.5 : 0) + 0.6 * chance.Signed();
    glide = last ? (chance.Unit() < 0.2 ? 2.5 : -2.5) : (stressed ? -0.8 : 0);

    const double pick = chance.Unit();
    consonant = pick < 0.3    ? Consonant::Hiss
                : pick < 0.55 ? Consonant::Puff
                : pick < 0.75 ? Consonant::Hum
                              : Consonant::None;
    onset = length * (consonant == Consonant::Hiss ? 0.3 : consonant == Consonant::Hum ? 0.25 : 0.12);
    if (consonant == Consonant::Hiss) {
      // from the hush of "sh" to the hiss of "s"
      hiss.Set(Filter::Band, 2600 + 3400 * chance.Unit(), 1.2 + chance.Unit());
    } else {
      hiss.Set(Filter::Band, 1800 + 1800 * chance.Unit(), 0.7);
    }
    voice.Say(
        PhonemeOf(consonant == Consonant::Hum ? HUMS[chance.Below(HUMS.size())] : VOWELS[chance.Below(VOWELS.size())]),
        formants, presence);
    switched = false;
    until_pitch = 0;
  }

  // Let go, the voice says no more: what it is saying falls silent within a few hundredths of a second.
  void NoteOff() override { stopped = true; }

  void SetPitch(double hertz) override { pitch = hertz; }

  double Tick() override {
    if (++at >= length) NextSyllable();
    const double u = at / length;
    double voiced = 0, noisy = 0;
    if (!pause && !stopped) {
      const double vowel_at = onset / length;
      if (u < vowel_at) {
        // The consonant: a hum voices its onset, a hiss or a puff is noise over the voice kept down.
        const double c = u / vowel_at;
        voiced = consonant == Consonant::Hum ? 0.35 * peak : 0.06 * peak;
        if (consonant == Consonant::Hiss) noisy = 0.5 * peak * std::sin(std::numbers::pi * c);
        if (consonant == Consonant::Puff) noisy = 0.6 * peak * std::exp(-8 * c);
        if (consonant == Consonant::Hum && c > 0.7 && !switched) {
          voice.Say(PhonemeOf(VOWELS[chance.Below(VOWELS.size())]), formants, presence);
          switched = true;
        }
      } else {
        // The vowel swells within a few hundredths of a second and falls away towards the next syllable.
        const double v = (u - vowel_at) / (1 - vowel_at);
        voiced = peak * std::min(1.0, v * 6) * (v < 0.55 ? 1 : 0.1 + 0.9 * std::pow((1 - v) / 0.45, 1.5));
      }
    }
    // Smoothed over about 5 ms, against clicks where the syllable changes.
    envelope += (voiced - envelope) * SMOOTH;
    noise_envelope += (noisy - noise_envelope) * SMOOTH;

    if (--until_pitch <= 0) {
      voice.SetPitch(pitch * std::pow(2.0, (tone + glide * u) / 12));
      until_pitch = PITCH_STEP;
    }
    const double sound = voice.Tick();
    const double white = chance.Signed();
    return top.Tick(sound * envelope + HISS_GAIN * hiss.Tick(white) * noise_envelope +
                    BREATH_GAIN * breath * air.Tick(white) * envelope) *
           LEVEL_PITCH / pitch;
  }

  static constexpr double SMOOTH = 1.0 / (0.005 * SAMPLE_RATE);
  static constexpr int PITCH_STEP = 64;
  static constexpr double PRESENCE_SOFT = 6, PRESENCE_PRESSED = 14;
  static constexpr double CORNER_SOFT = 150, CORNER_PRESSED = 600;  // Hz
  static constexpr double HISS_GAIN = 0.6, BREATH_GAIN = 0.3;
  static constexpr double TOP = 7500;  // Hz
  // Its loudness falls by 6 dB an octave as its pitch rises; with the throat's own rise through the middle, that keeps
  // a murmur about as loud against other layers as the recipes that mix them were made for: within a dB or two up to
  // some 400 Hz, a few dB under above that.
  static constexpr double LEVEL_PITCH = 128;
};

double Hardness(const Layer& layer, double fallback) {
  return std::clamp(layer.hardness >= 0 ? layer.hardness : fallback, 0.0, 1.0);
}

double Position(const Layer& layer, double fallback) {
  return std::clamp(layer.position >= 0 ? layer.position : fallback, 0.0, 1.0);
}

// A toolkit instrument played as it plays: it takes the note's pitch and follows its sweeps, and after its own
// note-off it falls silent by itself.
class Played : public Body {
 public:
  Played(std::unique_ptr<stk::Instrmnt> instrument, double gain_db) : instrument_(std::move(instrument)) {
    gain = FromDecibels(gain_db);
  }

  void NoteOn(double pitch, double strength) override { instrument_->noteOn(pitch, strength); }
  void NoteOff() override { instrument_->noteOff(0.5); }
  void SetPitch(double pitch) override { instrument_->setFrequency(pitch); }
  double Tick() override { return instrument_->tick(); }

 protected:
  std::unique_ptr<stk::Instrmnt> instrument_;
};

// A bell and a sheet keep the pitch that they were struck at.
class Unswept final : public Played {
 public:
  using Played::Played;
  void SetPitch(double /*pitch*/) override {}
};

// Struck bars and plucked strings are left ringing: the render's release damps them. The toolkit's own note-off would
// do it at once, setting new coefficients on resonators that ring (a bar's modes are also retuned there, where one
// lies past the highest frequency) or halving what runs round a string, and either throws a click across the top of
// the spectrum. Let go of, they ring on inside at their own pace, only the render's release fading what is heard;
// left so, the next note's attack would bring it back, so a hush clears them.
template <class Instrument>
class Ringing final : public Played {
 public:
  Ringing(std::unique_ptr<Instrument> instrument, double gain_db) : Played(std::move(instrument), gain_db) {}
  void NoteOff() override {}
  void Hush() override { static_cast<Instrument&>(*instrument_).clear(); }
};

// Grains, left to rattle out as a bar rings out. The shaker's kind is chosen through the pitch of every note, so it
// takes no other.
class Shaken final : public Body {
 public:
  explicit Shaken(const Layer& layer) : type_(std::clamp(layer.preset, 0, 22)), shaker_(type_) {
    if (layer.objects >= 0) shaker_.controlChange(11, std::clamp(layer.objects, 0.0, 128.0));
    if (layer.hardness >= 0) shaker_.controlChange(4, Hardness(layer, 0.5) * 128);  // how long the grains rattle on
    gain = FromDecibels(SHAKER_GAINS[type_]);
  }

  void NoteOn(double /*pitch*/, double strength) override {
    // A ratchet's first note only sets it going, and sounds no click: it is given a push before that note. (A push
    // before every note would hold it still after the second.)
    if ((type_ == GUIRO || type_ == WRENCH) && !pushed_) shaker_.controlChange(2, strength * 128);
    pushed_ = true;
    shaker_.noteOn(ShakerKey(type_), strength);
  }
  double Tick() override { return shaker_.tick(); }

 private:
  int type_;
  stk::Shakers shaker_;
  bool pushed_ = false;  // a ratchet has been set going
};

// White noise, as strong as the note; it has no pitch.
class Hiss final : public Body {
 public:
  explicit Hiss(Chance& chance) : noise_(static_cast<unsigned>(chance.Next() | 1)) {}
  void NoteOn(double /*pitch*/, double strength) override { strength_ = strength; }
  double Tick() override { return noise_.tick() * strength_; }

 private:
  stk::Noise noise_;
  double strength_ = 0;
};

// A sine, a band-limited saw or a square, as strong as the note; the saw and the square are first settled, unheard
// (see SETTLING).
template <class Wave>
class Oscillator final : public Body {
 public:
  Oscillator(std::unique_ptr<Wave> wave, double gain_db, int settling) : wave_(std::move(wave)), settling_(settling) {
    gain = FromDecibels(gain_db);
  }

  void NoteOn(double pitch, double strength) override {
    strength_ = strength;
    SetPitch(pitch);
    for (; settling_ > 0; --settling_) wave_->tick();
  }
  void SetPitch(double pitch) override { wave_->setFrequency(pitch); }
  double Tick() override { return wave_->tick() * strength_; }

 private:
  std::unique_ptr<Wave> wave_;
  int settling_;
  double strength_ = 0;
};

// Each source's model. The presets are in the toolkit's order.
struct Maker {
  Source source;
  std::unique_ptr<Body> (*make)(const Layer& layer, Chance& chance);
};

const std::array<Maker, 16> MAKERS{{
    {Source::Bar,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       const int preset = std::clamp(layer.preset, 0, 8);
       return std::make_unique<Ringing<DampedBar>>(
           std::make_unique<DampedBar>(preset, Hardness(layer, 0.6), Position(layer, 0.4)), BAR_GAINS[preset]);
     }},
    {Source::Bowl,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       auto bowl = std::make_unique<stk::BandedWG>();
       bowl->setPreset(std::clamp(layer.preset, 0, 3));
       bowl->setStrikePosition(Position(layer, 0.4));
       return std::make_unique<Played>(std::move(bowl), BOWL_GAINS[std::clamp(layer.preset, 0, 3)]);
     }},
    {Source::Pluck,
     [](const Layer&, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Ringing<stk::Plucked>>(std::make_unique<stk::Plucked>(20.0), PLUCK_GAIN);
     }},
    {Source::String,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       auto string = std::make_unique<stk::StifKarp>(20.0);
       string->setStretch(Hardness(layer, 0.2) * 0.9 + 0.1);
       string->setPickupPosition(Position(layer, 0.4));
       return std::make_unique<Ringing<stk::StifKarp>>(std::move(string), STRING_GAIN);
     }},
    {Source::Bell,
     [](const Layer&, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Unswept>(std::make_unique<stk::TubeBell>(), BELL_GAIN);
     }},
    {Source::Chime,
     [](const Layer&, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Played>(std::make_unique<stk::Rhodey>(), CHIME_GAIN);
     }},
    {Source::Whistle,
     [](const Layer&, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Played>(std::make_unique<stk::Whistle>(), WHISTLE_GAIN);
     }},
    {Source::Bottle,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       auto bottle = std::make_unique<stk::BlowBotl>();
       bottle->controlChange(4, Hardness(layer, 0.2) * 128);  // breath noise
       return std::make_unique<Played>(std::move(bottle), BOTTLE_GAIN);
     }},
    {Source::Bow,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       auto bow = std::make_unique<stk::Bowed>(8.0);
       bow->controlChange(2, Hardness(layer, 0.8) * 128);  // bow pressure: high pressure scratches
       bow->controlChange(4, Position(layer, 0.2) * 128);
       bow->setVibrato(0);
       return std::make_unique<Played>(std::move(bow), BOW_GAIN);
     }},
    {Source::Shaker,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> { return std::make_unique<Shaken>(layer); }},
    {Source::Plate,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       // The mesh is one row longer than wide, and the toolkit holds at most 12 of either.
       const auto size = static_cast<unsigned short>(std::clamp(layer.preset, 2, MAX_PLATE));
       auto plate = std::make_unique<DampedPlate>(size, static_cast<unsigned short>(size + 1));
       plate->setDecay(0.9 + 0.0999 * Hardness(layer, 0.7));
       plate->setInputPosition(Position(layer, 0.3), Position(layer, 0.3) * 0.8);
       return std::make_unique<Unswept>(std::move(plate), PLATE_GAIN);
     }},
    {Source::Noise,
     [](const Layer&, Chance& chance) -> std::unique_ptr<Body> { return std::make_unique<Hiss>(chance); }},
    {Source::Tone,
     [](const Layer&, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Oscillator<stk::SineWave>>(std::make_unique<stk::SineWave>(), 0, 0);
     }},
    {Source::Saw,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Oscillator<stk::BlitSaw>>(std::make_unique<stk::BlitSaw>(layer.pitch), BUZZ_GAIN,
                                                         SETTLING);
     }},
    {Source::Square,
     [](const Layer& layer, Chance&) -> std::unique_ptr<Body> {
       return std::make_unique<Oscillator<stk::BlitSquare>>(std::make_unique<stk::BlitSquare>(layer.pitch), BUZZ_GAIN,
                                                            SETTLING);
     }},
    {Source::Murmur,
     [](const Layer& layer, Chance& chance) -> std::unique_ptr<Body> {
       return std::make_unique<Murmur>(layer, chance.Next());
     }},
}};
// A row for every value of Source, up to the last, Murmur.
static_assert(MAKERS.size() == static_cast<size_t>(Source::Murmur) + 1, "a row for every source");

class Room final : public Reverb {
 public:
  void Add(double room, double amount, float* stereo, size_t samples) override {
    reverb_.setRoomSize(std::clamp(room, 0.0, 1.0));
    reverb_.setDamping(0.4);
    reverb_.setWidth(1);
    reverb_.setEffectMix(std::clamp(amount, 0.0, 1.0));
    for (size_t i = 0; i + 1 < samples; i += 2) {
      stereo[i] = reverb_.tick(stereo[i], stereo[i + 1]);
      stereo[i + 1] = reverb_.lastOut(1);
    }
  }

 private:
  stk::FreeVerb reverb_;
};

std::unique_ptr<Body> MakeBody(const Layer& layer, Chance& chance) {
  try {
    return std::ranges::find(MAKERS, layer.source, &Maker::source)->make(layer, chance);
  } catch (stk::StkError& error) {  // whose message is not const
    throw ToolkitError(error.getMessage());
  }
}

std::unique_ptr<Reverb> MakeReverb() {
  try {
    return std::make_unique<Room>();
  } catch (stk::StkError& error) {
    throw ToolkitError(error.getMessage());
  }
}

constexpr Toolkit TOOLKIT{.set_up = SetUpToolkit, .make_body = MakeBody, .make_reverb = MakeReverb};

}  // namespace
}  // namespace sound

extern "C" [[gnu::visibility("default")]] const sound::Toolkit* HiddenTrailToolkit() { return &sound::TOOLKIT; }
