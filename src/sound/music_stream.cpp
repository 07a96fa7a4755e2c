#include "sound/music_stream.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/late_library.h"
#include "sound/filter.h"
#include "sound/score.h"

namespace sound {

namespace {

// The synthesizer's own gain, below 1 so that a full orchestra is not clipped before the piece's gain sets its level.
constexpr double SYNTH_GAIN = 0.5;
constexpr int POLYPHONY = 96;
// After the end of a piece, it has rung out once this long has stayed below this level.
constexpr double QUIET_SECONDS = 0.25;
constexpr float QUIET_LEVEL = 1e-4f;  // -80 dBFS
constexpr double LONGEST_TAIL_SECONDS = 10;
// How far a looping piece is rendered into its second turn, to hear how it goes on.
constexpr double PAST_THE_SEAM_SECONDS = 8;

// What the synthesizer leaves below hearing, an offset or a slow drift, is taken out under this.
constexpr double DC_CUTOFF = 20;  // Hz

constexpr int CONTROL_VOLUME = 7;
constexpr int CONTROL_PAN = 10;
constexpr int CONTROL_REVERB = 91;
constexpr int CONTROL_CHORUS = 93;

// The synthesizer's functions that the streams call. It is opened with the first sound font rather than linked: it
// brings several dozen libraries, of sound servers and instrument files, that a start which plays no music never
// waits for.
#define SYNTHESIZER_FUNCTIONS(FUNCTION)                                      \
  FUNCTION(delete_settings, delete_fluid_settings)                           \
  FUNCTION(delete_synth, delete_fluid_synth)                                 \
  FUNCTION(is_soundfont, fluid_is_soundfont)                                 \
  FUNCTION(settings_setint, fluid_settings_setint)                           \
  FUNCTION(settings_setnum, fluid_settings_setnum)                           \
  FUNCTION(synth_add_sfont, fluid_synth_add_sfont)                           \
  FUNCTION(synth_cc, fluid_synth_cc)                                         \
  FUNCTION(synth_count_midi_channels, fluid_synth_count_midi_channels)       \
  FUNCTION(synth_get_active_voice_count, fluid_synth_get_active_voice_count) \
  FUNCTION(synth_get_sfont_by_id, fluid_synth_get_sfont_by_id)               \
  FUNCTION(synth_noteoff, fluid_synth_noteoff)                               \
  FUNCTION(synth_noteon, fluid_synth_noteon)                                 \
  FUNCTION(synth_program_change, fluid_synth_program_change)                 \
  FUNCTION(synth_remove_sfont, fluid_synth_remove_sfont)                     \
  FUNCTION(synth_set_channel_type, fluid_synth_set_channel_type)             \
  FUNCTION(synth_sfload, fluid_synth_sfload)                                 \
  FUNCTION(synth_unset_program, fluid_synth_unset_program)                   \
  FUNCTION(synth_write_float, fluid_synth_write_float)                       \
  FUNCTION(new_settings, new_fluid_settings)                                 \
  FUNCTION(new_synth, new_fluid_synth)
struct Synthesizer {
  LATE_LIBRARY_TABLE(Synthesizer, SYNTHESIZER_FUNCTIONS)
};
#undef SYNTHESIZER_FUNCTIONS

// Throws std::runtime_error when the synthesizer cannot be opened. The system's loader holds a library once for the
// whole process, and so does this.
const Synthesizer& Fluid() {
  static platform::LateLibrary library("libfluidsynth.so.3");
  static const Synthesizer synthesizer(library);
  return synthesizer;
}

// A synthesizer with its settings; the settings must outlive it.
struct Settings {
  fluid_settings_t* settings = Fluid().new_settings();
  ~Settings() { Fluid().delete_settings(settings); }
};

struct SynthHandle {
  fluid_synth_t* synth = nullptr;
  ~SynthHandle() {
    if (synth) Fluid().delete_synth(synth);
  }
};

void Configure(fluid_settings_t* settings, int sample_rate) {
  Fluid().settings_setnum(settings, "synth.sample-rate", sample_rate);
  Fluid().settings_setnum(settings, "synth.gain", SYNTH_GAIN);
  Fluid().settings_setint(settings, "synth.polyphony", POLYPHONY);
  Fluid().settings_setint(settings, "synth.cpu-cores", 1);
  // A stream is used by one thread at a time, handed over between them.
  Fluid().settings_setint(settings, "synth.threadsafe-api", 0);
  // Only the instruments that a piece uses are read, and a sample that two streams use is held once.
  Fluid().settings_setint(settings, "synth.dynamic-sample-loading", 1);
  Fluid().settings_setint(settings, "synth.reverb.active", 1);
  Fluid().settings_setint(settings, "synth.chorus.active", 1);
  Fluid().settings_setnum(settings, "synth.reverb.room-size", 0.6);
  Fluid().settings_setnum(settings, "synth.reverb.damp", 0.3);
  Fluid().settings_setnum(settings, "synth.reverb.width", 0.8);
  Fluid().settings_setnum(settings, "synth.reverb.level", 0.6);
}

}  // namespace

struct MusicStream::Synth {
  // The filters are designed at the game's rate: the cutoff is scaled to keep them at DC_CUTOFF at the stream's.
  explicit Synth(int sample_rate) {
    for (Filters& channel : below_hearing)
      channel.SetButterworth(Filter::High, DC_CUTOFF * SAMPLE_RATE / static_cast<double>(sample_rate));
  }

  Settings settings;
  SynthHandle handle;
  fluid_sfont_t* sfont = nullptr;        // the font's, lent for the stream's life
  std::array<Filters, 2> below_hearing;  // of each channel

  ~Synth() {
    // Given back before the synthesizer goes, which would free it otherwise, and with no instrument chosen, which the
    // synthesizer would look for in vain.
    if (!handle.synth || !sfont) return;
    const int channels = Fluid().synth_count_midi_channels(handle.synth);
    for (int channel = 0; channel < channels; ++channel) Fluid().synth_unset_program(handle.synth, channel);
    Fluid().synth_remove_sfont(handle.synth, sfont);
  }
};

// The synthesizer that reads the font and holds it for the streams, which play it without reading it again. It plays
// nothing, so it keeps none of the font's samples either.
struct SoundFont::Holder {
  Settings settings;
  SynthHandle handle;
  fluid_sfont_t* sfont = nullptr;
};

SoundFont::SoundFont(std::filesystem::path file, std::unique_ptr<Holder> holder)
    : file_(std::move(file)), holder_(std::move(holder)) {}

SoundFont::~SoundFont() = default;

std::shared_ptr<const SoundFont> SoundFont::Load(const std::filesystem::path& file) {
  std::string name = file.string();
  if (!Fluid().is_soundfont(name.c_str())) throw std::runtime_error(name + ": no sound font");
  auto holder = std::make_unique<Holder>();
  Configure(holder->settings.settings, 44100);
  Fluid().settings_setint(holder->settings.settings, "synth.polyphony", 1);
  Fluid().settings_setint(holder->settings.settings, "synth.reverb.active", 0);
  Fluid().settings_setint(holder->settings.settings, "synth.chorus.active", 0);
  fluid_synth_t* synth = holder->handle.synth = Fluid().new_synth(holder->settings.settings);
  const int id = synth ? Fluid().synth_sfload(synth, name.c_str(), 0) : FLUID_FAILED;
  if (id == FLUID_FAILED) throw std::runtime_error(name + ": the sound font cannot be read");
  holder->sfont = Fluid().synth_get_sfont_by_id(synth, id);
  // Loading chose the first instruments on every channel, which would keep their samples read.
  const int channels = Fluid().synth_count_midi_channels(synth);
  for (int channel = 0; channel < channels; ++channel) Fluid().synth_unset_program(synth, channel);
  return std::shared_ptr<const SoundFont>(new SoundFont(file, std::move(holder)));
}

std::filesystem::path FindSoundFont() {
  // The small General MIDI set: the larger one sounds finer but holds several times the memory for the same piece.
  static const char* const candidates[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2"};
  for (const char* candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

MusicStream::MusicStream(const Score& score, const SoundFont& font, int sample_rate, bool loop)
    : synth_(std::make_unique<Synth>(sample_rate)), rate_(sample_rate), loop_(loop) {
  Configure(synth_->settings.settings, sample_rate);
  fluid_synth_t* synth = synth_->handle.synth = Fluid().new_synth(synth_->settings.settings);
  if (!synth || Fluid().synth_add_sfont(synth, font.holder_->sfont) == FLUID_FAILED)
    throw std::runtime_error(font.file().string() + ": the synthesizer cannot start");
  synth_->sfont = font.holder_->sfont;
  for (const MusicPart& part : score.parts) {
    if (part.drums) {
      Fluid().synth_set_channel_type(synth, part.channel, CHANNEL_TYPE_DRUM);
      Fluid().synth_program_change(synth, part.channel, 0);
    } else {
      Fluid().synth_program_change(synth, part.channel, part.program);
    }
    Fluid().synth_cc(synth, part.channel, CONTROL_VOLUME, part.volume);
    Fluid().synth_cc(synth, part.channel, CONTROL_PAN, part.pan);
    Fluid().synth_cc(synth, part.channel, CONTROL_REVERB, part.reverb);
    Fluid().synth_cc(synth, part.channel, CONTROL_CHORUS, part.chorus);
  }

  auto frame = [&](double seconds) { return static_cast<int64_t>(std::llround(seconds * sample_rate)); };
  events_.reserve(score.events.size());
  for (const MusicEvent& event : score.events)
    events_.push_back({.frame = frame(event.time),
                       .kind = static_cast<uint8_t>(event.kind),
                       .channel = event.channel,
                       .key = event.key,
                       .velocity = event.velocity});
  loop_event_ = score.loop_event;
  loop_frame_ = frame(score.loop_start);
  end_frame_ = frame(score.length);
  gain_ = static_cast<float>(std::pow(10.0, score.gain_db / 20));
}

MusicStream::~MusicStream() = default;

void MusicStream::Send(const Event& event) {
  fluid_synth_t* synth = synth_->handle.synth;
  if (event.kind == static_cast<uint8_t>(MusicEvent::Kind::NoteOn))
    Fluid().synth_noteon(synth, event.channel, event.key, event.velocity);
  else
    Fluid().synth_noteoff(synth, event.channel, event.key);
}

void MusicStream::Synthesize(float* stereo, size_t frames) {
  auto count = static_cast<int>(frames);
  Fluid().synth_write_float(synth_->handle.synth, count, stereo, 0, 2, stereo, 1, 2);
  for (size_t i = 0; i < 2 * frames; ++i)
    stereo[i] = static_cast<float>(synth_->below_hearing[i % 2].Tick(stereo[i] * gain_));
}

void MusicStream::Render(float* stereo, size_t frames) {
  size_t done = 0;
  while (done < frames) {
    if (ended_) {
      std::memset(stereo + 2 * done, 0, 2 * (frames - done) * sizeof(float));
      return;
    }
    // Tell the synthesizer what is due now, and start the next pass when this one has ended.
    for (;;) {
      if (next_ < events_.size() && events_[next_].frame + offset_ <= now_) {
        Send(events_[next_++]);
      } else if (loop_ && next_ == events_.size() && now_ >= end_frame_ + offset_) {
        offset_ += end_frame_ - loop_frame_;
        next_ = loop_event_;
        if (end_frame_ == loop_frame_) break;  // a piece of no length: nothing more will come
      } else {
        break;
      }
    }
    int64_t until = now_ + static_cast<int64_t>(frames - done);
    if (next_ < events_.size())
      until = std::min(until, events_[next_].frame + offset_);
    else if (loop_)
      until = std::min(until, end_frame_ + offset_);
    auto count = static_cast<size_t>(std::max<int64_t>(until - now_, 1));
    count = std::min(count, frames - done);
    float* block = stereo + 2 * done;
    Synthesize(block, count);
    now_ += static_cast<int64_t>(count);
    done += count;

    if (!loop_ && next_ == events_.size() && now_ > end_frame_) {
      // Rung out once nothing sounds and what is heard has stayed below the threshold for a while.
      bool quiet = Fluid().synth_get_active_voice_count(synth_->handle.synth) == 0 &&
                   std::all_of(block, block + 2 * count, [](float s) { return std::fabs(s) < QUIET_LEVEL; });
      quiet_ = quiet ? quiet_ + static_cast<int64_t>(count) : 0;
      tail_ += static_cast<int64_t>(count);
      if (quiet_ >= static_cast<int64_t>(QUIET_SECONDS * rate_) ||
          tail_ >= static_cast<int64_t>(LONGEST_TAIL_SECONDS * rate_))
        ended_ = true;
    }
  }
}

std::vector<float> RenderWhole(const Score& score, const SoundFont& font, int sample_rate) {
  MusicStream stream(score, font, sample_rate, false);
  constexpr size_t BLOCK = 1024;
  std::vector<float> stereo;
  stereo.reserve(static_cast<size_t>((score.length + 3) * sample_rate) * 2);
  while (!stream.ended()) {
    size_t at = stereo.size();
    stereo.resize(at + 2 * BLOCK);
    stream.Render(stereo.data() + at, BLOCK);
  }
  // Trim the silence that the last block may hold after the tail.
  size_t last = stereo.size();
  while (last > 0 && std::fabs(stereo[last - 1]) < QUIET_LEVEL) --last;
  stereo.resize(std::max<size_t>((last + 1) / 2 * 2, static_cast<size_t>(std::ceil(score.length * sample_rate)) * 2));
  return stereo;
}

Pcm RenderScore(const Score& score, const SoundFont& font) {
  Pcm pcm;
  if (!score.loops) {
    pcm.samples = RenderWhole(score, font, SAMPLE_RATE);
    return pcm;
  }
  MusicStream stream(score, font, SAMPLE_RATE, true);
  pcm.samples.resize(2 * static_cast<size_t>(std::llround((score.length + PAST_THE_SEAM_SECONDS) * SAMPLE_RATE)));
  stream.Render(pcm.samples.data(), pcm.frames());
  return pcm;
}

}  // namespace sound
