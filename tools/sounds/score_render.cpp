// Renders scores to WAV files and tells how long and how loud they come out, and which gain would bring them to the
// music's level.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "platform/load_error.h"
#include "sound/music_stream.h"
#include "sound/score.h"

namespace {

namespace fs = std::filesystem;

constexpr double TARGET_LOUDNESS = -18;
constexpr double PEAK_CEILING = -1.5;  // a little under the limit of -1, so that a small change of notes stays under
constexpr double WINDOW_SECONDS = 0.4;

struct Level {
  double peak = -120;
  double loudness = -120;
};

double Decibels(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -120; }

// The largest sample, and the RMS of the loudest 400 ms.
Level Measure(const std::vector<float>& stereo, int rate) {
  Level level;
  double peak = 0;
  for (float s : stereo) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  size_t window = static_cast<size_t>(WINDOW_SECONDS * rate) * 2;
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < stereo.size(); ++i) {
    sum += static_cast<double>(stereo[i]) * stereo[i];
    if (i >= window) sum -= static_cast<double>(stereo[i - window]) * stereo[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  level.peak = Decibels(peak);
  level.loudness = Decibels(std::sqrt(loudest / static_cast<double>(std::min(window, stereo.size()))));
  return level;
}

bool WriteWav(const fs::path& file, const std::vector<float>& stereo, int rate) {
  std::ofstream out(file, std::ios::binary);
  auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  auto data = static_cast<uint32_t>(stereo.size() * 2);
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4), put(1, 2), put(2, 2), put(static_cast<uint32_t>(rate), 4), put(static_cast<uint32_t>(rate) * 4, 4);
  put(4, 2), put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (float s : stereo)
    put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
  return static_cast<bool>(out);
}

// The path that the game plays a score by: below "music" in the assets, else the file's name.
std::string PlayedPath(const fs::path& file) {
  fs::path absolute = fs::absolute(file).lexically_normal();
  std::string text = absolute.generic_string();
  auto at = text.find("/assets/sounds/music/");
  if (at == std::string::npos) return absolute.stem().string();
  return fs::path(text.substr(at + 21)).replace_extension().generic_string();
}

// Rewrites the file's gain line, or adds one after its length (or at the top).
void SetGain(const fs::path& file, double gain) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  char line[64];
  std::snprintf(line, sizeof line, "gain %.1f", gain);
  std::regex gain_line(R"(^gain[ \t]+[-+0-9.]+)", std::regex::multiline);
  if (std::regex_search(text, gain_line)) {
    text = std::regex_replace(text, gain_line, line, std::regex_constants::format_first_only);
  } else {
    std::smatch length;
    std::regex length_line(R"(^length[^\n]*\n)", std::regex::multiline);
    size_t at =
        std::regex_search(text, length, length_line) ? static_cast<size_t>(length.position(0) + length.length(0)) : 0;
    text.insert(at, std::string(line) + "\n");
  }
  std::ofstream(file, std::ios::binary) << text;
}

void ListNotes(const sound::Score& score) {
  static const char* const names[] = {"c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b"};
  for (size_t i = 0; i < score.events.size(); ++i) {
    const sound::MusicEvent& on = score.events[i];
    if (on.kind != sound::MusicEvent::Kind::NoteOn) continue;
    auto off = std::find_if(score.events.begin() + static_cast<long>(i), score.events.end(), [&](auto& e) {
      return e.kind == sound::MusicEvent::Kind::NoteOff && e.key == on.key && e.channel == on.channel;
    });
    auto part = std::find_if(score.parts.begin(), score.parts.end(), [&](auto& p) { return p.channel == on.channel; });
    std::printf("%8.3f %-10s %-3s%d %6.3f %3d\n", on.time, part->name.c_str(), names[on.key % 12], on.key / 12 - 1,
                off->time - on.time, on.velocity);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<fs::path> inputs;
  fs::path out_dir;
  fs::path font_file = sound::FindSoundFont();
  int rate = 44100;
  bool fix_gain = false;
  bool list_notes = false;

  CLI::App command("Renders scores, and prints their length, peak, loudness and the gain that would fit.",
                   "score-render");
  command.add_option("scores", inputs, "Score files, or folders of them")->required()->check(CLI::ExistingPath);
  command.add_option("-o,--out", out_dir, "A folder for a WAV file a score (none: nothing is written)");
  command.add_option("--font", font_file, "The sound font")->check(CLI::ExistingFile);
  command.add_option("--rate", rate, "Samples a second (44100)")->check(CLI::Range(8000, 96000));
  command.add_flag("--fix-gain", fix_gain, "Write the gain that fits into each score");
  command.add_flag("--notes", list_notes, "List every note: when it starts, its part, pitch, length and velocity");
  CLI11_PARSE(command, argc, argv);
  if (font_file.empty()) throw std::runtime_error("no sound font is installed: give one with --font");

  std::vector<fs::path> files;
  for (auto& input : inputs) {
    if (fs::is_directory(input)) {
      for (auto& entry : fs::recursive_directory_iterator(input))
        if (entry.path().extension() == ".score") files.push_back(entry.path());
    } else {
      files.push_back(input);
    }
  }
  std::sort(files.begin(), files.end());

  auto font = sound::SoundFont::Load(font_file);
  std::printf("%-44s %8s %8s %7s %9s %6s %6s\n", "piece", "length", "render", "peak", "loudness", "gain", "fits");
  for (auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    sound::Score score = sound::ReadScore(text.str(), file.string(), PlayedPath(file));
    if (list_notes) ListNotes(score);
    auto start = std::chrono::steady_clock::now();
    std::vector<float> stereo = sound::RenderWhole(score, *font, rate);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Level level = Measure(stereo, rate);
    double fit = score.gain_db + TARGET_LOUDNESS - level.loudness;
    fit = std::min(fit, score.gain_db + PEAK_CEILING - level.peak);
    double rendered = static_cast<double>(stereo.size() / 2) / rate;
    std::printf("%-44s %7.2fs %7.2fs %6.1f %8.1f %6.1f %6.1f   (%.0fx real time)\n", score.path.c_str(), score.length,
                rendered, level.peak, level.loudness, score.gain_db, fit, rendered / seconds);
    if (fix_gain) SetGain(file, std::round(fit * 10) / 10);
    if (!out_dir.empty()) {
      fs::path wav = out_dir / (score.path + ".wav");
      fs::create_directories(wav.parent_path());
      if (!WriteWav(wav, stereo, rate)) throw std::runtime_error(wav.string() + ": cannot be written");
    }
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
