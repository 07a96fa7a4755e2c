/*
 * Keeps the books on sounds and leaves the playing to a back end, if one is connected. Play enters
 * loops and long sounds in lists, Stop takes them out by path, and EndLevel stops whatever is
 * still listed as long. Volumes live in the settings, from where Connect hands them to a new back
 * end.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace platform {

namespace {

constexpr double LEVEL_END_FADE = 0.3;

}  // namespace

void AudioMixer::Play(Channel channel, std::string_view path, bool loop, double fade) {
  const Sound sound{channel, std::string(path), loop, fade};
  if (loop) loops_.push_back(sound);
  // A path is listed once however often it plays, since one Stop ends all its sounds. A single
  // effect is not listed, so EndLevel lets it finish.
  if ((loop || channel != Channel::Sfx) && std::ranges::count(long_sounds_, path) == 0) long_sounds_.emplace_back(path);

  // Without a back end the sound is only recorded, and no file is looked for.
  if (!backend_) return played_.push_back(sound);
  backend_->Play(sound, FindSoundFile(platform_, path));
  ReportFaults();
}

void AudioMixer::Stop(std::string_view path, double fade) {
  const std::string stopped(path);  // the caller's text may be one of the entries that go
  std::erase_if(loops_, [&stopped](const Sound& sound) { return sound.path == stopped; });
  std::erase(long_sounds_, stopped);
  if (backend_) backend_->Stop(stopped, fade);
}

void AudioMixer::SetPaused(bool paused) {
  paused_ = paused;
  if (backend_) backend_->SetPaused(paused);
}

double AudioMixer::volume(Channel channel) const {
  return platform_.settings().values().volumes[static_cast<size_t>(channel)];
}

void AudioMixer::SetVolume(Channel channel, double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  platform_.settings().values().volumes[static_cast<size_t>(channel)] = volume;
  if (backend_) backend_->SetVolume(channel, volume);
}

void AudioMixer::OverrideVolume(Channel channel, double volume) {
  // The settings stay untouched, so volume() still returns the player's value.
  if (backend_) backend_->SetVolume(channel, volume);
}

void AudioMixer::Update() {
  if (!backend_) return;
  backend_->Update();
  ReportFaults();
}

void AudioMixer::ReportFaults() {
  for (std::string& fault : backend_->TakeFaults()) platform_.ReportFault(std::move(fault));
}

bool AudioMixer::HasDevice() const { return !backend_ || backend_->HasDevice(); }

void AudioMixer::Connect(AudioBackend& backend) {
  backend_ = &backend;
  for (const Channel channel : {Channel::Sfx, Channel::Env, Channel::Soundtrack, Channel::Voice}) {
    backend.SetVolume(channel, volume(channel));
  }
}

void AudioMixer::EndLevel() {
  // The list is emptied first, because Stop erases from long_sounds_ and would otherwise disturb
  // this loop. The pause is lifted only afterwards, as paused_ decides on the fade.
  for (const std::string& path : std::exchange(long_sounds_, {})) Stop(path, paused_ ? 0 : LEVEL_END_FADE);
  SetPaused(false);
}

std::filesystem::path FindSoundFile(const Platform& platform, std::string_view path) {
  // The first match wins: an .ogg hides a .wav of the same name.
  for (const char* extension : {".ogg", ".wav", ".mp3"}) {
    if (auto file = platform.FindAsset(std::string(path) + extension); !file.empty()) return file;
  }
  return {};
}

}  // namespace platform
