/*
 * Turns the bytes of a WAV file into float samples, and float samples back into the bytes of a
 * 16-bit stereo file. Reading loads the whole file, walks its chunks and returns at the first data
 * chunk, so a format chunk must have come before it. Writing builds the header and samples in
 * memory, then hands them to the stream in one piece. Numbers are taken apart and put together low
 * byte first, whatever the machine's own order.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sound {

namespace {

void Put(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

void Put(std::vector<char>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// The caller must have checked that at + bytes lies within the input. Going through unsigned char
// keeps a byte such as 0xff from spreading its sign over the higher bytes.
uint32_t Get(const std::vector<char>& in, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

}  // namespace

WavFile ReadWav(const std::filesystem::path& file) {
  const auto fail = [&](const std::string& reason) { return std::runtime_error(file.string() + ": " + reason); };
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw fail("cannot be read");
  const std::vector<char> in{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0)
    throw fail("is no WAV file");
  WavFile wav;
  int format = 0, bits = 0;
  for (size_t at = 12; at + 8 <= in.size();) {
    const std::string_view id(in.data() + at, 4);
    const size_t size = Get(in, at + 4, 4), body = at + 8;
    if (body + size > in.size()) throw fail("is cut short");
    if (id == "fmt " && size >= 16) {
      format = static_cast<int>(Get(in, body, 2));
      wav.channels = static_cast<int>(Get(in, body + 2, 2));
      wav.rate = static_cast<int>(Get(in, body + 4, 4));
      bits = static_cast<int>(Get(in, body + 14, 2));
      // The extensible form keeps the real format code in the first two bytes of its sub-format,
      // at offset 24, hence at least 26 bytes.
      if (format == 0xfffe && size >= 26) format = static_cast<int>(Get(in, body + 24, 2));  // extensible
    } else if (id == "data") {
      if (wav.channels < 1 || wav.rate < 1) throw fail("has its samples before their format");
      if (format == 1 && bits == 16) {
        for (size_t i = body; i + 2 <= body + size; i += 2)
          wav.samples.push_back(static_cast<float>(static_cast<int16_t>(Get(in, i, 2))) / 32768.0f);
      } else if (format == 3 && bits == 32) {
        for (size_t i = body; i + 4 <= body + size; i += 4) {
          const uint32_t bits32 = Get(in, i, 4);
          float value = 0;
          std::memcpy(&value, &bits32, sizeof value);
          wav.samples.push_back(value);
        }
      } else {
        throw fail("holds samples that are neither 16-bit nor 32-bit float");
      }
      // Drops an incomplete last frame: 7 samples in 2 channels make 3 frames, so 6 stay.
      wav.samples.resize(wav.frames() * static_cast<size_t>(wav.channels));
      return wav;
    }
    // Chunks are padded to an even length that their size leaves out: one of 5 bytes moves on by 8
    // + 5 + 1.
    at = body + size + (size & 1);
  }
  throw fail("holds no samples");
}

bool WriteWav(const std::filesystem::path& file, const Pcm& pcm) {
  constexpr uint32_t CHANNELS = 2, BYTES = 2;
  const auto data_size = static_cast<uint32_t>(pcm.samples.size() * BYTES);
  std::vector<char> out;
  out.reserve(44 + data_size);
  Put(out, "RIFF");
  // Counts what follows this field: the 44 bytes of header less the first 8, plus the samples.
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
    // Clamped before scaling, as 1.5 would give 49151, which does not fit 16 bits.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<uint16_t>(value), 2);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(stream);
}

}  // namespace sound
