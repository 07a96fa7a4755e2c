#pragma once

#include <filesystem>

#include "sound/pcm.h"

namespace sound {

// Writes 16-bit stereo; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Pcm& pcm);

}  // namespace sound
