#pragma once

#include <filesystem>

#include "sound/pcm.h"

namespace sound {

// Writes 16-bit stereo; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Pcm& pcm);

// A WAV file of 16-bit or 32-bit float samples, as floats in -1..1, interleaved.
struct WavFile {
  std::vector<float> samples;
  int channels = 0;
  int rate = 0;
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};
// Throws, with the file's name, on one that cannot be read or holds samples of another kind.
WavFile ReadWav(const std::filesystem::path& file);

}  // namespace sound
