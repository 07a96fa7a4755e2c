#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/module.h"

// Mus replaces all other music; MusEnv is the track that the rotation is playing.
enum class AudioCategory { Sfx, Env, Mus, MusEnv, Voc };
constexpr auto EnumNames(AudioCategory) { return std::array{"sfx", "env", "mus", "mus_env", "voc"}; }

namespace common_impl {

// Sounds by category, and the rotation of the background music. Paths are relative to "assets/levels/" and fades are in
// seconds. A sound counts as playing from its start here to its stop here, even when it has ended by itself.
class Audio : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // A looped sound that is playing is not started again, unless it is an effect.
  void PlayAudio(AudioCategory category, std::string_view path, bool loop = false, double fade = 0);
  void PlaySfx(std::string_view path) { PlayAudio(AudioCategory::Sfx, path); }
  void StopAudio(AudioCategory category, std::string_view path, double fade = 0);
  // Takes the category from the path's last three letters.
  void StopSound(std::string_view path, double fade = 0);
  // Stops the sound later. There is one such timer, so only the last request is kept.
  void SetSoundTimer(double seconds, AudioCategory category, std::string_view path, double fade = STOP_FADE);

  // Makes exactly these loops the ambience; those that are playing go on untouched.
  void EnvPlay(const std::vector<std::string>& paths, double fade = 0);
  void StopAllEnv(std::string_view keep = {});
  void StopAllVoc(std::string_view keep = {});
  // Stops the rotation too.
  void StopAllMus(std::string_view keep = {});

  // Plays the track, or a random one without a path. When it is over it repeats with `loop`; else random tracks follow.
  void PlayMusEnv(std::string_view path = {}, bool loop = false);
  // With `continuation` the next track still comes when it is due.
  void StopMusEnv(bool continuation = false);

  // Lowers music and ambience under a conversation, and brings them back.
  void VolumeFadingOn();
  void VolumeFadingOff();
  bool volume_fade() const { return volume_fade_; }

  bool CheckSoundPlaying(AudioCategory category, std::string_view path) const;
  bool CheckMusPlaying() const;
  void SaveAllEnv();
  const std::vector<std::string>& save_all_env() const { return save_all_env_; }

 private:
  static constexpr double STOP_FADE = 0.5;

  struct Volumes {
    double voice = 0;
    double music = 0;
    double env = 0;
  };

  std::vector<std::string>& Playing(AudioCategory category) { return playing_[static_cast<size_t>(category)]; }
  void StopAllBut(AudioCategory category, const std::vector<std::string>& keep, double fade = STOP_FADE);
  std::string DrawRotationTrack();
  void SetVolumes(const Volumes& volumes);

  std::array<std::vector<std::string>, EnumNames(AudioCategory{}).size()> playing_;
  std::vector<std::string> save_all_env_;
  int last_track_ = 0;  // of the rotation, from 1; 0 when any may come next
  bool volume_fade_ = false;
  Volumes saved_volumes_;
};

}  // namespace common_impl
