// Renders scores to WAV files and tells how long and how loud they come out, and which gain would bring them to the
// music's level. A looping piece is rendered on into its second turn, and its seam measured there.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "platform/load_error.h"
#include "sound/catalogue.h"
#include "sound/measure.h"
#include "sound/music_stream.h"
#include "sound/score.h"
#include "sound/wav.h"

namespace {

namespace fs = std::filesystem;

constexpr double PEAK_CEILING = -1.5;  // dBTP, a little under the limit, so that a small change of notes stays under it

// Across the seam of a looping piece: the step between the frames on either side as a multiple of the largest step in
// the 10 ms before, and the quietest 20 ms within half a second of it.
std::pair<double, double> Seam(const sound::Pcm& pcm, double seconds) {
  // At a rate of 44100, a length of 2.5 s puts the seam at frame 110250. The scans below reach
  // half a second to either side, so the render has to cover that much.
  const auto seam = static_cast<size_t>(std::llround(seconds * sound::SAMPLE_RATE));
  // Samples are interleaved in pairs, so 2 * frame is the first channel; the second is not looked
  // at.
  const auto sample = [&](size_t frame) { return static_cast<double>(pcm.samples[2 * frame]); };
  // Starts just above zero, so that silence before the seam does not lead to a division by zero.
  double largest = 1e-9;
  // Stops one short, so that the step across the seam itself is not part of what it is compared
  // with.
  for (size_t frame = seam - sound::SAMPLE_RATE / 100; frame < seam - 1; ++frame)
    largest = std::max(largest, std::abs(sample(frame + 1) - sample(frame)));
  double quietest = 1;
  const size_t window = sound::SAMPLE_RATE / 50;
  // Fifty windows of 20 ms, half of them before the seam and half after it. A gap in the sound
  // shows up as a window with a low peak.
  for (size_t start = seam - sound::SAMPLE_RATE / 2; start < seam + sound::SAMPLE_RATE / 2; start += window) {
    double peak = 0;
    for (size_t frame = start; frame < start + window; ++frame) peak = std::max(peak, std::abs(sample(frame)));
    quietest = std::min(quietest, peak);
  }
  // A ratio near 1 means that the seam steps no further than the music just before it. The floor
  // of 1e-6 limits the level to -120 dB, where silence would have no logarithm.
  return {std::abs(sample(seam) - sample(seam - 1)) / largest, 20 * std::log10(std::max(quietest, 1e-6))};
}

// The path that the game plays a score by: below "music" in the assets, else the file's name.
std::string PlayedPath(const fs::path& file) {
  // Made absolute and normal first, so that a relative path or one with ".." still shows the
  // folders searched for below.
  fs::path absolute = fs::absolute(file).lexically_normal();
  std::string text = absolute.generic_string();
  auto at = text.find("/assets/sounds/music/");
  if (at == std::string::npos) return absolute.stem().string();
  // 21 is the length of the text searched for: "/p/assets/sounds/music/level1/theme.score" gives
  // "level1/theme", while "/tmp/theme.score" gives "theme" above.
  return fs::path(text.substr(at + 21)).replace_extension().generic_string();
}

// Rewrites the file's gain line, or adds one after its length (or at the top).
void SetGain(const fs::path& file, double gain) {
  // The whole text is read before the file is written over. Binary mode on both sides leaves the
  // line ends as they are.
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  char line[64];
  std::snprintf(line, sizeof line, "gain %.1f", gain);
  // Matches up to the end of the number, so whatever follows on the line is kept. With multiline,
  // ^ matches at the start of each line.
  std::regex gain_line(R"(^gain[ \t]+[-+0-9.]+)", std::regex::multiline);
  if (std::regex_search(text, gain_line)) {
    text = std::regex_replace(text, gain_line, line, std::regex_constants::format_first_only);
  } else {
    std::smatch length;
    std::regex length_line(R"(^length[^\n]*\n)", std::regex::multiline);
    // The offset just behind the length line's own line break, so the gain becomes the next line.
    size_t at =
        std::regex_search(text, length, length_line) ? static_cast<size_t>(length.position(0) + length.length(0)) : 0;
    text.insert(at, std::string(line) + "\n");
  }
  std::ofstream(file, std::ios::binary) << text;
}

// Pairs each NoteOn with the next NoteOff of the same key and channel. Both that event and a part
// on the channel have to exist, since the results are dereferenced unchecked.
void ListNotes(const sound::Score& score) {
  static const char* const names[] = {"c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b"};
  for (size_t i = 0; i < score.events.size(); ++i) {
    const sound::MusicEvent& on = score.events[i];
    if (on.kind != sound::MusicEvent::Kind::NoteOn) continue;
    auto off = std::find_if(score.events.begin() + static_cast<long>(i), score.events.end(), [&](auto& e) {
      return e.kind == sound::MusicEvent::Kind::NoteOff && e.key == on.key && e.channel == on.channel;
    });
    auto part = std::find_if(score.parts.begin(), score.parts.end(), [&](auto& p) { return p.channel == on.channel; });
    // Twelve keys to an octave, with key 60 as c4: 60 % 12 = 0 is "c" and 60 / 12 - 1 = 4. Key 69
    // comes out as a4.
    std::printf("%8.3f %-10s %-3s%d %6.3f %3d\n", on.time, part->name.c_str(), names[on.key % 12], on.key / 12 - 1,
                off->time - on.time, on.velocity);
  }
}

sound::Score ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return sound::ReadScore(text.str(), file.string(), PlayedPath(file));
}

// What the process holds now, and the most it has held, in MB.
std::pair<double, double> Resident() {
  // Linux gives these figures in kB, hence the 1024: "VmRSS: 20480 kB" becomes 20. Where the file
  // does not exist, both stay 0.
  std::ifstream status("/proc/self/status");
  double now = 0, most = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) most = std::stod(line.substr(6)) / 1024;
  }
  return {now, most};
}

// Starts a stream of the first score and plays it for a while, then a second of the other beside it.
int MeasureMemory(const std::vector<fs::path>& files, const sound::SoundFont& font, double at_start) {
  // at_start has to be taken before the font is loaded, since the font's share is told from the
  // difference.
  if (files.size() < 2) throw std::runtime_error("--memory plays two scores");
  const sound::Score first = ReadFile(files[0]), second = ReadFile(files[1]);
  std::vector<float> block(2 * 1024);
  // Renders about five seconds in blocks of 1024 frames, the streams taking turns. The block is
  // overwritten each time, as only the memory matters.
  auto play = [&](std::vector<std::unique_ptr<sound::MusicStream>>& streams) {
    for (int i = 0; i < 5 * sound::SAMPLE_RATE / 1024; ++i)
      for (auto& stream : streams) stream->Render(block.data(), 1024);
  };
  // Read after both scores and the block are in memory, so that the growth measured from here on
  // belongs to the streams.
  const auto [before, unused] = Resident();
  std::vector<std::unique_ptr<sound::MusicStream>> streams;
  auto start = std::chrono::steady_clock::now();
  streams.push_back(std::make_unique<sound::MusicStream>(first, font, sound::SAMPLE_RATE, true));
  const double started = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  play(streams);
  const auto [one, most_one] = Resident();
  streams.push_back(std::make_unique<sound::MusicStream>(second, font, sound::SAMPLE_RATE, true));
  play(streams);
  // The growth printed for two covers both streams together. The peak is that of the whole process
  // so far, loading the font included.
  const auto [two, most_two] = Resident();
  std::printf(
      "%s: %.1f MB before the font, %.1f MB after; %s started in %.0f ms, +%.1f MB; with %s beside it "
      "+%.1f MB; at most %.1f MB, %.1f MB more than before the font\n",
      font.file().filename().c_str(), at_start, before, first.path.c_str(), started, one - before, second.path.c_str(),
      two - before, most_two, most_two - at_start);
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<fs::path> inputs;
  fs::path out_dir;
  // May come back empty; that is checked after parsing, so that --font can still supply one.
  fs::path font_file = sound::FindSoundFont();
  fs::path assets = fs::path(PROJECT_ROOT) / "assets";
  bool fix_gain = false;
  bool list_notes = false;
  bool memory = false;

  CLI::App command("Renders scores, and prints their length, peak, loudness and the gain that would fit.",
                   "score-render");
  command.add_option("scores", inputs, "Score files, or folders of them")->required()->check(CLI::ExistingPath);
  command.add_option("-o,--out", out_dir, "A folder for a WAV file a score (none: nothing is written)");
  command.add_option("--font", font_file, "The sound font")->check(CLI::ExistingFile);
  command.add_option("--assets", assets, "The assets whose mix sheet gives the music's loudness")
      ->check(CLI::ExistingDirectory);
  command.add_flag("--fix-gain", fix_gain, "Write the gain that fits into each score");
  command.add_flag("--memory", memory, "Play the first two scores together and print what each stream holds");
  command.add_flag("--notes", list_notes, "List every note: when it starts, its part, pitch, length and velocity");
  CLI11_PARSE(command, argc, argv);
  if (font_file.empty()) throw std::runtime_error("no sound font is installed: give one with --font");

  std::vector<fs::path> files;
  for (auto& input : inputs) {
    if (fs::is_directory(input)) {
      // Folders contribute their ".score" files alone, while a file named directly is taken
      // whatever its extension.
      for (auto& entry : fs::recursive_directory_iterator(input))
        if (entry.path().extension() == ".score") files.push_back(entry.path());
    } else {
      files.push_back(input);
    }
  }
  // Gives a fixed order whatever the folders return. --memory therefore plays the first two by
  // path, not by their place on the command line.
  std::sort(files.begin(), files.end());

  const sound::Catalogue catalogue = sound::Catalogue::Load({assets});
  const sound::Tier* music = catalogue.TierOf(platform::Channel::Soundtrack);
  if (!music) throw std::runtime_error("the mix sheet of " + assets.string() + " gives the music no tier");
  const double at_start = Resident().first;
  auto font = sound::SoundFont::Load(font_file);
  if (memory) return MeasureMemory(files, *font, at_start);
  std::printf("%-40s %8s %8s %6s %8s %6s %6s %5s\n", "piece", "length", "render", "dBTP", "LUFS", "gain", "fits",
              "speed");
  for (auto& file : files) {
    sound::Score score = ReadFile(file);
    // A score that stands for another piece has nothing to render, so it is also left without a
    // new gain or a WAV file.
    if (!score.same_as.empty()) {
      std::printf("%-40s plays %s\n", score.path.c_str(), score.same_as.c_str());
      continue;
    }
    if (list_notes) ListNotes(score);
    auto start = std::chrono::steady_clock::now();
    sound::Pcm pcm = sound::RenderScore(score, *font);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const sound::Loudness level = sound::Meter(pcm);
    // Two gains, one that reaches the tier's loudness and one that brings the peak to the ceiling;
    // the smaller satisfies both. With a gain of 0, a target of -20, a reading of -23 and a peak
    // of -4, they are 3 and 2.5, so 2.5 fits.
    const double fit =
        std::min(score.gain_db + music->integrated - level.integrated, score.gain_db + PEAK_CEILING - level.true_peak);
    // The last figure is sound per time spent: 120 s rendered in 2 s prints as 60x.
    std::printf("%-40s %7.2fs %7.2fs %6.1f %8.1f %6.1f %6.1f %4.0fx", score.path.c_str(), score.length, pcm.seconds(),
                level.true_peak, level.integrated, score.gain_db, fit, pcm.seconds() / seconds);
    // Only a looping piece is rendered past its length, which Seam needs to look at both sides.
    if (score.loops) {
      auto [step, quietest] = Seam(pcm, score.length);
      std::printf("  seam: step %.2fx, quietest %.0f dB", step, quietest);
    }
    std::printf("\n");
    // Rounded to the one decimal that SetGain writes, so 2.46 becomes 2.5. The WAV file below
    // still has the gain that the score was read with.
    if (fix_gain) SetGain(file, std::round(fit * 10) / 10);
    if (!out_dir.empty()) {
      // The path may hold folders, so "level1/theme" is written as theme.wav in a level1 folder
      // below the output.
      fs::path wav = out_dir / (score.path + ".wav");
      fs::create_directories(wav.parent_path());
      if (!sound::WriteWav(wav, pcm)) throw std::runtime_error(wav.string() + ": cannot be written");
    }
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
