#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace sound {

namespace {

void Put(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

void Put(std::vector<char>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Pcm& pcm) {
  constexpr uint32_t CHANNELS = 2, BYTES = 2;
  const auto data_size = static_cast<uint32_t>(pcm.samples.size() * BYTES);
  std::vector<char> out;
  out.reserve(44 + data_size);
  Put(out, "RIFF");
  Put(out, 36 + data_size, 4);
  Put(out, "WAVEfmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // plain samples
  Put(out, CHANNELS, 2);
  Put(out, SAMPLE_RATE, 4);
  Put(out, SAMPLE_RATE * CHANNELS * BYTES, 4);
  Put(out, CHANNELS * BYTES, 2);
  Put(out, 8 * BYTES, 2);
  Put(out, "data");
  Put(out, data_size, 4);
  for (const float sample : pcm.samples) {
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<uint16_t>(value), 2);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(stream);
}

}  // namespace sound
