#include "desktop/speakers.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "desktop/heap.h"
#include "desktop/limiter.h"
#include "desktop/sdl.h"
#include "platform/late_library.h"
#include "sound/pages.h"

namespace desktop {
namespace {

using platform::Channel;

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int FOR_EVER = -1;
constexpr int EVERY_VOICE = -1;
constexpr int FRAME_BYTES = STEREO * sizeof(int16_t);
// Every source plays at half its volume into the mix, which the last stage doubles again with its peaks held under
// -1 dBFS, so that a click over the music and a room's bed is never cut off at full scale. The sounds are made with
// their peaks under that ceiling, so the stage only ever holds down a sum: one sound alone at full volume, its peaks
// at -1 dBFS and rounded up by half a step of its 16-bit samples, passes untouched.
constexpr double HEADROOM = 0.5;
constexpr double CEILING = 0.8912509 + 0.5 / 32767;  // -1 dBFS
constexpr double RELEASE_SECONDS = 0.08;

int Milliseconds(double seconds) { return static_cast<int>(seconds * 1000); }

// The mixer's functions that the speakers call. The mixer is opened with the sound device, not linked: it brings the
// decoders of every kind of sound file, and its own synthesizer, which a game heard through its stand-ins seldom uses.
#define MIXER_FUNCTIONS(FUNCTION)                  \
  FUNCTION(AllocateChannels, Mix_AllocateChannels) \
  FUNCTION(CloseAudio, Mix_CloseAudio)             \
  FUNCTION(FadeInChannel, Mix_FadeInChannel)       \
  FUNCTION(FadeInMusic, Mix_FadeInMusic)           \
  FUNCTION(FadeOutChannel, Mix_FadeOutChannel)     \
  FUNCTION(FadeOutMusic, Mix_FadeOutMusic)         \
  FUNCTION(FreeChunk, Mix_FreeChunk)               \
  FUNCTION(FreeMusic, Mix_FreeMusic)               \
  FUNCTION(GroupAvailable, Mix_GroupAvailable)     \
  FUNCTION(HaltChannel, Mix_HaltChannel)           \
  FUNCTION(HaltMusic, Mix_HaltMusic)               \
  FUNCTION(HookMusic, Mix_HookMusic)               \
  FUNCTION(LoadMUS, Mix_LoadMUS)                   \
  FUNCTION(LoadWAV_RW, Mix_LoadWAV_RW)             \
  FUNCTION(OpenAudioDevice, Mix_OpenAudioDevice)   \
  FUNCTION(Pause, Mix_Pause)                       \
  FUNCTION(PauseMusic, Mix_PauseMusic)             \
  FUNCTION(PlayChannel, Mix_PlayChannel)           \
  FUNCTION(Playing, Mix_Playing)                   \
  FUNCTION(Quit, Mix_Quit)                         \
  FUNCTION(Resume, Mix_Resume)                     \
  FUNCTION(ResumeMusic, Mix_ResumeMusic)           \
  FUNCTION(SetPostMix, Mix_SetPostMix)             \
  FUNCTION(Volume, Mix_Volume)                     \
  FUNCTION(VolumeMusic, Mix_VolumeMusic)
struct Mixer {
  LATE_LIBRARY_TABLE(Mixer, MIXER_FUNCTIONS)
};
#undef MIXER_FUNCTIONS

// Null when the library cannot be opened. The system's loader holds a library once for the whole process, and so does
// this.
std::optional<Mixer> OpenMixer() {
  static platform::LateLibrary library("libSDL2_mixer-2.0.so.0");
  if (!library.Open()) {
    SDL_SetError("%s", library.error().c_str());
    return std::nullopt;
  }
  try {
    return Mixer(library);
  } catch (const std::runtime_error& error) {
    SDL_SetError("%s", error.what());
    return std::nullopt;
  }
}

void SDLCALL FillMusic(void* player, Uint8* stream, int bytes) {
  static_cast<MusicPlayer*>(player)->Fill(reinterpret_cast<int16_t*>(stream), bytes / FRAME_BYTES);
}

void SDLCALL Limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process(reinterpret_cast<int16_t*>(stream), bytes / FRAME_BYTES);
}

}  // namespace

struct Speakers::State : StandInOutput {
  // A decoded file stays with its voice after it has ended, so an effect that is repeated is read only once. A
  // stand-in's clip is let go once it has ended, as the cache keeps it.
  struct Voice {
    platform::Sound sound;
    std::shared_ptr<Mix_Chunk> file;
    std::shared_ptr<const Clip> clip;
    Mix_Chunk clip_chunk{};  // the clip's samples, as the library reads them
  };

  State(std::unique_ptr<StandInSource> source, StandInOptions options) : source(std::move(source)), options(options) {}

  std::unique_ptr<StandInSource> source;
  StandInOptions options;
  Mixer mix;  // once the device has been opened
  std::optional<bool> has_device;
  std::array<int, EnumNames(Channel{}).size()> volumes{};
  std::array<Voice, VOICES> voices;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, nullptr};
  std::string music_path;
  std::vector<std::string> faults;
  // Made once the device is open; the stand-ins last, as the first to go.
  std::optional<MusicPlayer> music_player;
  bool music_hooked = false;
  std::unique_ptr<StandIns> stand_ins;
  Limiter limiter{HEADROOM, CEILING, RELEASE_SECONDS, SAMPLE_RATE};

  bool open() const { return has_device == true; }

  // Opens the file itself, because the library leaves it open when it cannot decode it.
  std::shared_ptr<Mix_Chunk> LoadChunk(const std::filesystem::path& file) const {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    return {stream ? mix.LoadWAV_RW(stream.get(), 0) : nullptr, mix.FreeChunk};
  }
  int VolumeOf(Channel channel) const { return volumes[static_cast<size_t>(channel)]; }

  bool Open() {
    const std::optional<Mixer> mixer = OpenMixer();
    if (!mixer) return false;
    mix = *mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The device's format is fixed, so that stand-ins need no conversion; SDL converts for the sound card if need be.
    if (mix.OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    mix.AllocateChannels(VOICES);
    mix.SetPostMix(Limit, &limiter);
    music_player.emplace(SAMPLE_RATE);
    music_player->SetVolume(VolumeOf(Channel::Soundtrack) / static_cast<double>(MIX_MAX_VOLUME));
    if (source) {
      // The renders' mixes, the clips' samples and the synthesizers' samples go back whole when freed, and the
      // game's own large blocks too. The stand-ins' blocks alone, mapped for themselves, do not do as well: the
      // synthesizers' samples are many and the library's own.
      // The renderer sets the same bound, so that whichever comes first or last, the process has the one.
      static_assert(sound::MAPPED_FROM == heap::LARGE_BLOCK);
      heap::MapBlocksApartFrom(sound::MAPPED_FROM);
      stand_ins = std::make_unique<StandIns>(std::move(source), options);
    }
    return true;
  }

  void Close() {
    UnhookMusic();
    mix.SetPostMix(nullptr, nullptr);
    mix.HaltMusic();
    mix.HaltChannel(EVERY_VOICE);
    music.reset();
    stand_ins.reset();
    voices = {};
    music_player.reset();
    mix.CloseAudio();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Music files and stand-in music take turns: the library streams one or the other.
  void HookMusic() {
    if (std::exchange(music_hooked, true)) return;
    mix.HaltMusic();
    music.reset();
    music_path.clear();
    mix.HookMusic(FillMusic, &*music_player);
  }

  void UnhookMusic() {
    if (!std::exchange(music_hooked, false)) return;
    mix.HookMusic(nullptr, nullptr);  // returns once the audio thread has left the mix
    music_player->Clear();
    DisposeMusic();
  }

  void DisposeMusic() {
    if (stand_ins) stand_ins->Dispose(music_player->TakeFinished());
  }

  bool PlayMusicFile(const platform::Sound& sound, const std::filesystem::path& file) {
    UnhookMusic();
    mix.HaltMusic();  // or the library would make the game wait until a fade has ended
    music = {mix.LoadMUS(file.c_str()), mix.FreeMusic};
    music_path = sound.path;
    mix.VolumeMusic(VolumeOf(Channel::Soundtrack));
    return music && mix.FadeInMusic(music.get(), sound.loop ? FOR_EVER : 1, Milliseconds(sound.fade)) == 0;
  }

  // Null when every voice is busy: nobody would hear one more.
  Voice* IdleVoice(const platform::Sound& sound, int& channel) {
    channel = mix.GroupAvailable(EVERY_VOICE);
    if (channel < 0) return nullptr;
    if (voices[channel].clip && stand_ins) {
      // Not as a list in braces, whose copy would hold the clip until the cache had looked at it.
      std::vector<std::shared_ptr<const Clip>> ended;
      ended.push_back(std::move(voices[channel].clip));
      stand_ins->LetGo(std::move(ended));
    }
    voices[channel] = {.sound = sound};
    mix.Volume(channel, VolumeOf(sound.channel));
    return &voices[channel];
  }

  bool Start(int channel, Mix_Chunk* chunk, const platform::Sound& sound) {
    const int repeats = sound.loop ? FOR_EVER : 0;
    return (sound.fade > 0 ? mix.FadeInChannel(channel, chunk, repeats, Milliseconds(sound.fade))
                           : mix.PlayChannel(channel, chunk, repeats)) >= 0;
  }

  bool PlayFile(const platform::Sound& sound, const std::filesystem::path& file) {
    const auto same =
        std::ranges::find_if(voices, [&](const Voice& voice) { return voice.sound.path == sound.path && voice.file; });
    std::shared_ptr<Mix_Chunk> chunk = same != voices.end() ? same->file : LoadChunk(file);
    if (!chunk) return false;
    int channel = 0;
    Voice* voice = IdleVoice(sound, channel);
    if (!voice) return true;
    voice->file = chunk;
    return Start(channel, chunk.get(), sound);
  }

  void PlayClip(const platform::Sound& sound, std::shared_ptr<const Clip> clip) override {
    int channel = 0;
    Voice* voice = IdleVoice(sound, channel);
    if (!voice) return;
    // The library only reads a chunk that it did not allocate.
    voice->clip_chunk = {.allocated = 0,
                         .abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data())),
                         .alen = static_cast<Uint32>(clip->bytes()),
                         .volume = MIX_MAX_VOLUME};
    voice->clip = std::move(clip);
    if (!Start(channel, &voice->clip_chunk, sound))
      faults.push_back("cannot play " + sound.path + ": " + SDL_GetError());
  }

  void PlayMusic(const platform::Sound& sound, std::unique_ptr<MusicSource> piece) override {
    HookMusic();
    music_player->Start(sound.path, std::move(piece), sound.fade);
  }

  void MakeRoomForMusic() override {
    if (music_hooked) music_player->MakeRoom();
  }

  // A clip is held only while its voice plays it, so that the cache may let it go.
  void LetGoOfEndedClips() {
    std::vector<std::shared_ptr<const Clip>> ended;
    for (int channel = 0; channel < VOICES; ++channel) {
      Voice& voice = voices[channel];
      if (!voice.clip || mix.Playing(channel)) continue;
      ended.push_back(std::move(voice.clip));
      voice.clip_chunk = {};
    }
    if (!ended.empty() && stand_ins) stand_ins->LetGo(std::move(ended));
  }
};

Speakers::Speakers(std::unique_ptr<StandInSource> stand_ins, StandInOptions options)
    : state_(std::make_unique<State>(std::move(stand_ins), options)) {}

Speakers::~Speakers() {
  if (state_->open()) state_->Close();
}

const ClipCache* Speakers::clips() const { return state_->stand_ins ? &state_->stand_ins->cache() : nullptr; }

bool Speakers::HasDevice() const {
  if (!state_->has_device) state_->has_device = state_->Open();
  return state_->open();
}

void Speakers::Play(const platform::Sound& sound, const std::filesystem::path& file) {
  if (!HasDevice()) return;
  State& state = *state_;
  if (file.empty()) {
    state.LetGoOfEndedClips();
    if (state.stand_ins) state.stand_ins->Play(sound, state);
    return;
  }
  const bool played =
      sound.channel == Channel::Soundtrack ? state.PlayMusicFile(sound, file) : state.PlayFile(sound, file);
  if (!played) state.faults.push_back("cannot play " + file.string() + ": " + SDL_GetError());
}

void Speakers::Stop(std::string_view path, double fade) {
  State& state = *state_;
  if (!state.open()) return;
  if (state.stand_ins) state.stand_ins->Stop(path);
  if (state.music_hooked) state.music_player->Stop(path, fade);
  if (state.music_path == path && (fade <= 0 || !state.mix.FadeOutMusic(Milliseconds(fade)))) state.mix.HaltMusic();
  for (int voice = 0; voice < VOICES; ++voice) {
    if (state.voices[voice].sound.path != path) continue;
    if (fade <= 0 || !state.mix.FadeOutChannel(voice, Milliseconds(fade))) state.mix.HaltChannel(voice);
  }
}

void Speakers::SetPaused(bool paused) {
  State& state = *state_;
  if (!state.open()) return;
  if (paused) {
    state.mix.Pause(EVERY_VOICE);
    state.mix.PauseMusic();
  } else {
    state.mix.Resume(EVERY_VOICE);
    state.mix.ResumeMusic();
  }
  state.music_player->SetPaused(paused);
  if (state.stand_ins) state.stand_ins->SetPaused(paused, state);
}

void Speakers::SetVolume(Channel channel, double volume) {
  State& state = *state_;
  state.volumes[static_cast<size_t>(channel)] = static_cast<int>(std::lround(volume * HEADROOM * MIX_MAX_VOLUME));
  if (!state.open()) return;
  if (channel == Channel::Soundtrack) {
    state.mix.VolumeMusic(state.VolumeOf(channel));
    state.music_player->SetVolume(volume * HEADROOM);
  }
  for (int voice = 0; voice < VOICES; ++voice) {
    if (state.voices[voice].sound.channel == channel) state.mix.Volume(voice, state.VolumeOf(channel));
  }
}

void Speakers::Update() {
  State& state = *state_;
  if (!state.open() || !state.stand_ins) return;
  state.stand_ins->Update(state);
  state.DisposeMusic();
  state.LetGoOfEndedClips();
}

std::vector<std::string> Speakers::TakeFaults() {
  std::vector<std::string> faults = std::exchange(state_->faults, {});
  if (state_->stand_ins) {
    for (std::string& fault : state_->stand_ins->TakeFaults()) faults.push_back(std::move(fault));
  }
  return faults;
}

void Speakers::Settle() {
  constexpr std::chrono::milliseconds LONGEST{60'000}, POLL{1};
  State& state = *state_;
  const auto settled = [&] {
    return state.stand_ins && state.stand_ins->idle() && (!state.music_hooked || state.music_player->settled());
  };
  for (const auto deadline = std::chrono::steady_clock::now() + LONGEST;
       state.stand_ins && !settled() && std::chrono::steady_clock::now() < deadline;) {
    Update();
    std::this_thread::sleep_for(POLL);
  }
  Update();
}

}  // namespace desktop
