#include "desktop/speakers.h"

#include <SDL_mixer.h>

#include <array>
#include <optional>

#include "desktop/sdl.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::Channel;

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int FOR_EVER = -1;
constexpr int EVERY_VOICE = -1;

int Milliseconds(double seconds) { return static_cast<int>(seconds * 1000); }

// Opens the file itself, because the library leaves it open when it cannot decode it.
std::shared_ptr<Mix_Chunk> LoadChunk(const std::filesystem::path& file) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  return {stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr, Mix_FreeChunk};
}

}  // namespace

struct Speakers::State {
  // A decoded sound stays with its voice after it has ended, so an effect that is repeated is read only once.
  struct Voice {
    platform::Sound sound;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  platform::Platform& platform;
  std::optional<bool> has_device;
  std::array<int, EnumNames(Channel{}).size()> volumes{};
  std::array<Voice, VOICES> voices;
  Owned<Mix_Music, Mix_FreeMusic> music;
  std::string music_path;

  bool open() const { return has_device == true; }
  int VolumeOf(Channel channel) const { return volumes[static_cast<size_t>(channel)]; }

  bool PlayMusic(const platform::Sound& sound, const std::filesystem::path& file) {
    Mix_HaltMusic();  // or the library would make the game wait until a fade has ended
    music.reset(Mix_LoadMUS(file.c_str()));
    music_path = sound.path;
    Mix_VolumeMusic(VolumeOf(Channel::Soundtrack));
    return music && Mix_FadeInMusic(music.get(), sound.loop ? FOR_EVER : 1, Milliseconds(sound.fade)) == 0;
  }

  bool PlayChunk(const platform::Sound& sound, const std::filesystem::path& file) {
    const int idle = Mix_GroupAvailable(EVERY_VOICE);
    if (idle < 0) return true;  // nobody would hear one more

    const auto same = std::ranges::find_if(voices, [&](const Voice& voice) { return voice.sound.path == sound.path; });
    std::shared_ptr<Mix_Chunk> chunk = same != voices.end() ? same->chunk : nullptr;
    if (!chunk) chunk = LoadChunk(file);
    if (!chunk) return false;
    voices[idle] = {sound, chunk};
    Mix_Volume(idle, VolumeOf(sound.channel));
    const int repeats = sound.loop ? FOR_EVER : 0;
    return (sound.fade > 0 ? Mix_FadeInChannel(idle, chunk.get(), repeats, Milliseconds(sound.fade))
                           : Mix_PlayChannel(idle, chunk.get(), repeats)) >= 0;
  }
};

Speakers::Speakers(platform::Platform& platform) : state_(new State{platform}) {}

Speakers::~Speakers() {
  if (!state_->open()) return;
  Mix_HaltMusic();
  state_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speakers::HasDevice() const {
  if (!state_->has_device) {
    state_->has_device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                         Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0;
    if (state_->open()) Mix_AllocateChannels(VOICES);
  }
  return state_->open();
}

void Speakers::Play(const platform::Sound& sound, const std::filesystem::path& file) {
  if (!HasDevice()) return;
  const bool played =
      sound.channel == Channel::Soundtrack ? state_->PlayMusic(sound, file) : state_->PlayChunk(sound, file);
  if (!played) state_->platform.ReportFault("cannot play " + file.string() + ": " + Mix_GetError());
}

void Speakers::Stop(std::string_view path, double fade) {
  if (!state_->open()) return;
  if (state_->music_path == path && (fade <= 0 || !Mix_FadeOutMusic(Milliseconds(fade)))) Mix_HaltMusic();
  for (int voice = 0; voice < VOICES; ++voice) {
    if (state_->voices[voice].sound.path != path) continue;
    if (fade <= 0 || !Mix_FadeOutChannel(voice, Milliseconds(fade))) Mix_HaltChannel(voice);
  }
}

void Speakers::SetPaused(bool paused) {
  if (!state_->open()) return;
  if (paused) {
    Mix_Pause(EVERY_VOICE);
    Mix_PauseMusic();
  } else {
    Mix_Resume(EVERY_VOICE);
    Mix_ResumeMusic();
  }
}

void Speakers::SetVolume(Channel channel, double volume) {
  state_->volumes[static_cast<size_t>(channel)] = static_cast<int>(volume * MIX_MAX_VOLUME);
  if (!state_->open()) return;
  if (channel == Channel::Soundtrack) Mix_VolumeMusic(state_->VolumeOf(channel));
  for (int voice = 0; voice < VOICES; ++voice) {
    if (state_->voices[voice].sound.channel == channel) Mix_Volume(voice, state_->VolumeOf(channel));
  }
}

}  // namespace desktop
