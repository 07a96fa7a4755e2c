#pragma once

#include <memory>

#include "platform/audio_mixer.h"

namespace desktop {

// Plays the mixer's sounds. The device is opened when it is first needed, and without one everything is silent.
// The soundtrack is streamed, one piece at a time; other sounds are decoded whole.
class Speakers : public platform::AudioBackend {
 public:
  explicit Speakers(platform::Platform& platform);
  ~Speakers() override;

  bool HasDevice() const override;
  void Play(const platform::Sound& sound, const std::filesystem::path& file) override;
  void Stop(std::string_view path, double fade) override;
  void SetPaused(bool paused) override;
  void SetVolume(platform::Channel channel, double volume) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
