#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"

namespace sounds {

struct UsedSound {
  std::string path;  // under assets/levels/
  platform::Channel channel;
  bool loop = false;
};

// The sound paths written out in full in the game's code and data, sorted and without repeats, with the channel (and
// whether it loops) that the call which plays it shows, or else that the end of its name suggests. Paths that code
// completes at run time ("common/audio/aud_hoclk" + n) are left out: their sounds are written recipes.
std::vector<UsedSound> UsedSounds(const std::filesystem::path& project_root);

}  // namespace sounds
