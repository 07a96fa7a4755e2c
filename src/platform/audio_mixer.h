#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;

enum class Channel { Sfx, Env, Soundtrack, Voice };
constexpr auto EnumNames(Channel) { return std::array{"sfx", "env", "soundtrack", "voice"}; }

struct Sound {
  Channel channel = Channel::Sfx;
  std::string path;  // a resource path, without an extension
  bool loop = false;
  double fade = 0;  // seconds of fading in
};

// What makes the mixer heard. It is handed every sound that plays, with the file at the sound's path, or an empty
// path when there is none and a stand-in of the back end's own is to be heard.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool HasDevice() const = 0;
  virtual void Play(const Sound& sound, const std::filesystem::path& file) = 0;
  virtual void Stop(std::string_view path, double fade) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void SetVolume(Channel channel, double volume) = 0;
  // Once a tick, for what the back end has prepared meanwhile.
  virtual void Update() {}
  // What has gone wrong since the last call.
  virtual std::vector<std::string> TakeFaults() { return {}; }
};

// Sounds in four channels. Without a back end, or one that has nothing to stand in for it, a sound without a file
// is silent, and no error.
class AudioMixer {
 public:
  explicit AudioMixer(Platform& platform) : platform_(platform) {}

  // One path can play several times at once; Stop ends them all.
  void Play(Channel channel, std::string_view path, bool loop = false, double fade = 0);
  void Stop(std::string_view path, double fade = 0);
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // From 0 to 1; part of the settings.
  double volume(Channel channel) const;
  void SetVolume(Channel channel, double volume);
  // Changes what is heard but not the settings, until the next SetVolume.
  void OverrideVolume(Channel channel, double volume);
  bool HasDevice() const;

  // For the back end, which has to outlive the platform's Close(). Without one there is a device all the same.
  void Connect(AudioBackend& backend);
  // Once a tick.
  void Update();
  // Ends the loops, the music and the pause; a click that caused the level switch rings out.
  void EndLevel();

  // Oldest first. What has been played is listed only while there is no back end.
  const std::vector<Sound>& played() const { return played_; }
  void ForgetPlayed() { played_.clear(); }
  const std::vector<Sound>& loops() const { return loops_; }

 private:
  void ReportFaults();

  Platform& platform_;
  AudioBackend* backend_ = nullptr;
  bool paused_ = false;
  std::vector<Sound> played_;
  std::vector<Sound> loops_;
  std::vector<std::string> long_sounds_;  // the paths that must not outlast the level
};

// The .ogg, .wav or .mp3 behind a sound's path; empty when there is none.
std::filesystem::path FindSoundFile(const Platform& platform, std::string_view path);

}  // namespace platform
