#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/stand_ins.h"
#include "platform/audio_mixer.h"

namespace desktop {

// Plays the mixer's sounds: the file at a sound's path when there is one, and otherwise its stand-in from the source.
// The device is opened when it is first needed, and the stand-ins begin to load then; without a device everything is
// silent. Music files and stand-in music are streamed, one file or several stand-ins at a time; other sounds are
// decoded or rendered whole.
class Speakers : public platform::AudioBackend {
 public:
  explicit Speakers(std::unique_ptr<StandInSource> stand_ins = nullptr, StandInOptions options = {});
  ~Speakers() override;

  bool HasDevice() const override;
  void Play(const platform::Sound& sound, const std::filesystem::path& file) override;
  void Stop(std::string_view path, double fade) override;
  void SetPaused(bool paused) override;
  void SetVolume(platform::Channel channel, double volume) override;
  void Update() override;
  std::vector<std::string> TakeFaults() override;

  // Waits until every stand-in that has been asked for has started or been dropped and the music that was stopped
  // has faded out and been freed, for a minute at most; for measures that must not count what is half done.
  void Settle();
  // The rendered clips kept for playing again, or none before the stand-ins are made.
  const ClipCache* clips() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
