// Renders every stand-in sound into build/sounds/, with a spectrogram of each and a contact page to look them over.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/load_error.h"
#include "sound/catalogue.h"
#include "sound/measure.h"
#include "sound/music_stream.h"
#include "sound/render.h"
#include "sound/score.h"
#include "sound/wav.h"
#include "sounds/used_sounds.h"

namespace sounds {
namespace {

namespace fs = std::filesystem;
using platform::Channel;

// Indexed by the numeric value of Channel in WritePage and Run, so the order here must follow the
// enum.
constexpr std::array<const char*, 4> CHANNEL_NAMES = {"sfx", "env", "soundtrack", "voice"};

// One line of the page: a sound and how to make it.
struct Entry {
  // Without an extension. RenderAll adds ".wav" and ".png" to it below the output folder, and the
  // page links to the same names.
  std::string path;
  Channel channel;
  std::string served_by;  // empty when nothing serves it
  // Empty when nothing serves the sound: RenderAll then skips the entry, WritePage marks it, and
  // Run counts it as unserved.
  std::function<sound::Pcm()> render;
  std::string tier;  // of the mix; empty for none
  // Filled in by the render.
  sound::Measures measures;
  sound::Loudness loudness;
  // length is how long the sound plays, seconds how long it took to render.
  double length = 0, seconds = 0;
  bool loop = false;
};

// The first mention of a path decides. Written sounds are added before used ones, so a path in
// both is looked up with the written channel and with loop false; the entry's own loop still comes
// from the recipe found.
std::vector<Entry> EffectsAmbienceAndVoices(const sound::Catalogue& catalogue, const fs::path& root,
                                            const std::string& only) {
  std::vector<Entry> entries;
  std::set<std::string> seen;
  const auto add = [&](const std::string& path, Channel channel, bool loop) {
    // Soundtrack paths are left to Music, which renders them from scores and not from recipes.
    if (channel == Channel::Soundtrack || !seen.insert(path).second) return;
    if (!only.empty() && path.find(only) == std::string::npos) return;
    Entry entry{.path = path, .channel = channel};
    if (auto recipe = catalogue.Find(path, channel, loop)) {
      entry.served_by = recipe->served_by;
      // Files are named from the project's root.
      for (size_t at; (at = entry.served_by.find(root.string() + "/")) != std::string::npos;) {
        // The + 1 takes the slash as well: with the root "/p", "/p/assets/a.wav" becomes
        // "assets/a.wav". The search repeats until no mention of the root is left.
        entry.served_by.erase(at, root.string().size() + 1);
      }
      entry.loop = recipe->loop;
      if (recipe->tier) entry.tier = recipe->tier->name;
      // The recipe is moved into the closure, so whatever else is needed from it has to be read
      // before this line.
      entry.render = [recipe = std::move(*recipe)] { return sound::Render(recipe); };
    }
    // Added even without a recipe, so that the page and the summary can name what is unserved.
    entries.push_back(std::move(entry));
  };
  for (const auto& written : catalogue.written()) add(written.path, written.channel, false);
  for (const UsedSound& used : UsedSounds(root)) add(used.path, used.channel, used.loop);
  return entries;
}

// The music that the game plays and every piece written, each an Entry whose render plays the piece through once
// (a looping one on into its second turn, so that the loop is heard; its seam is no splice, so it has no seam figures).
std::vector<Entry> Music(const sound::Catalogue& catalogue, const fs::path& root, const std::string& only) {
  // Shared, because the render closures run after this function has returned. Each holds the
  // scores and the font, and its bare score pointer points into those scores.
  const auto scores = std::make_shared<const sound::Scores>(sound::Scores::Load(root / "assets/sounds/music"));
  const fs::path font_file = sound::FindSoundFont();
  // Checked before the filter is applied, so a run narrowed to one effect needs a sound font too.
  if (font_file.empty()) throw std::runtime_error("no sound font is installed for the music");
  const std::shared_ptr<const sound::SoundFont> font = sound::SoundFont::Load(font_file);
  // The set merges used and written pieces, so that one in both is rendered once, and puts them in
  // order of path.
  std::set<std::string> paths;
  for (const UsedSound& used : UsedSounds(root))
    if (used.channel == Channel::Soundtrack) paths.insert(used.path);
  for (const sound::Score& score : scores->all()) paths.insert(score.path);
  const sound::Tier* tier = catalogue.TierOf(Channel::Soundtrack);
  std::vector<Entry> entries;
  for (const std::string& path : paths) {
    if (!only.empty() && path.find(only) == std::string::npos) continue;
    Entry entry{.path = path, .channel = Channel::Soundtrack, .tier = tier ? tier->name : ""};
    // A piece that the game uses but nobody has written finds no score; it keeps an empty render
    // and is reported as unserved.
    if (const sound::Score* score = scores->Find(path)) {
      entry.served_by = "music/" + path + ".score" + (score->loops ? ", looping" : "");
      entry.render = [scores, font, score] { return sound::RenderScore(*score, *font); };
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Wraps a path for the shell. Inside single quotes nothing is special but the quote itself, so
// each one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const fs::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Goes over the source text once, so the ampersands that it writes itself are not escaped again.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  return out;
}

// Shares the entries out among the worker threads. Each index goes to exactly one worker, which
// writes to that Entry alone, so the entries need no lock; the vector must not grow or shrink
// meanwhile.
void RenderAll(std::vector<Entry>& entries, const fs::path& out, int jobs, bool pictures) {
  std::atomic<size_t> next = 0;
  std::mutex printing;
  const auto work = [&] {
    // The atomic increment hands out each index once. The counter ends up beyond the size, as
    // every worker takes one index too many before it stops.
    for (size_t i; (i = next++) < entries.size();) {
      Entry& entry = entries[i];
      if (!entry.render) continue;
      const auto start = std::chrono::steady_clock::now();
      const sound::Pcm pcm = entry.render();
      // Taken before measuring and writing, so that it covers the rendering alone.
      entry.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      entry.measures = sound::Measure(pcm);
      entry.loudness = sound::Meter(pcm, {.loop = entry.loop});
      entry.length = pcm.seconds();
      const fs::path wav = out / (entry.path + ".wav");
      // A path may contain folders of its own, which have to exist before the file can be written.
      fs::create_directories(wav.parent_path());
      if (!sound::WriteWav(wav, pcm)) throw std::runtime_error("cannot write " + wav.string());
      if (!pictures) continue;
      fs::path png = wav;
      png.replace_extension(".png");
      const std::string command = "sox " + Quote(wav) + " -n spectrogram -x 480 -y 193 -z 90 -t " +
                                  Quote(fs::path(entry.path).filename()) + " -o " + Quote(png) + " 2>/dev/null";
      // A failed drawing costs the picture only: the WAV file and its figures stay, and the worker
      // goes on. The lock keeps messages of different workers apart.
      if (std::system(command.c_str()) != 0) {
        const std::lock_guard lock(printing);
        std::cerr << "sox could not draw " << png << '\n';
      }
    }
  };
  // Declared last and so destroyed first: each jthread joins in its destructor, which makes the
  // function wait for the work while the counter, the mutex and the closure still exist.
  std::vector<std::jthread> workers;
  for (int i = 0; i < jobs; ++i) workers.emplace_back(work);
}

// Expects entries that RenderAll has filled in. Links are relative, so the page has to lie in the
// folder that the sounds were written to.
void WritePage(const std::vector<Entry>& entries, const fs::path& out) {
  std::ofstream page(out / "index.html");
  page << "<!doctype html><meta charset=utf-8><title>Stand-in sounds</title>\n"
          "<style>body{font:14px sans-serif;background:#222;color:#ddd} td{vertical-align:top;padding:4px 8px}"
          " tr:nth-child(even){background:#2a2a2a} a{color:#9cf} .bad{color:#f66} img{display:block}</style>\n";
  for (size_t c = 0; c < CHANNEL_NAMES.size(); ++c) {
    const auto in_channel = [c](const Entry& entry) { return static_cast<size_t>(entry.channel) == c; };
    const auto count = std::ranges::count_if(entries, in_channel);
    // A channel without entries, for instance after --only, gets no heading and no table.
    if (count == 0) continue;
    page << "<h2>" << CHANNEL_NAMES[c] << " (" << count << ")</h2>\n<table>\n"
         << "<tr><th>name</th><th>served by</th><th>length</th><th>tier</th><th>M max / I</th><th>true peak / "
            "DC</th><th>spectrogram</th></tr>\n";
    for (const Entry& entry : entries) {
      if (!in_channel(entry)) continue;
      page << "<tr><td>" << Escape(entry.path) << "</td>";
      if (!entry.render) {
        // The name and these six make up the seven columns of the heading.
        page << "<td class=bad colspan=6>nothing serves this name</td></tr>\n";
        continue;
      }
      // A precision stays in force until the next one is set, so each figure brings its own, and
      // the last one set is for the seam figures below. The offset shown is the larger of dc and
      // drift, and a render of 0.25 s appears as 250 ms.
      page << std::fixed << std::setprecision(1) << "<td>" << Escape(entry.served_by) << "</td><td>"
           << std::setprecision(2) << entry.length << " s" << (entry.loop ? " loop" : "") << "<br>"
           << std::setprecision(0) << entry.seconds * 1000 << " ms to make</td><td>" << Escape(entry.tier)
           << "</td><td>" << std::setprecision(1) << entry.loudness.momentary << " / " << entry.loudness.integrated
           << " LUFS</td><td>" << std::setprecision(2) << entry.loudness.true_peak << " dBTP<br>"
           << std::setprecision(5) << std::max(entry.loudness.dc, entry.loudness.drift) << std::setprecision(1);
      if (entry.loop)
        page << "<br>seam " << entry.measures.seam_jump << "&times;, " << entry.measures.seam_level << " dB (usually "
             << entry.measures.usual_level_step << ")";
      page << "</td><td><a href='" << Escape(entry.path) << ".wav'><img src='" << Escape(entry.path)
           << ".png' loading=lazy></a></td></tr>\n";
    }
    page << "</table>\n";
  }
}

// One line a file: its length and the meter's readings, for comparing renders with any other WAV file.
int MeasureFiles(const std::vector<fs::path>& files, bool loops) {
  std::printf("%-8s %-8s %-8s %-8s %-8s %-9s %-9s %-8s %s\n", "M max", "S max", "I", "dBTP", "peak", "DC", "drift",
              "seconds", "file");
  int status = EXIT_SUCCESS;
  for (const fs::path& file : files) {
    // Caught for each file, so that one that cannot be read is reported and fails the exit status
    // while the rest are still measured.
    try {
      const sound::WavFile wav = sound::ReadWav(file);
      const sound::Loudness reading =
          sound::Meter(wav.samples.data(), wav.frames(), wav.channels, wav.rate, {.loop = loops});
      std::printf("%-8.1f %-8.1f %-8.1f %-8.2f %-8.2f %-9.6f %-9.6f %-8.3f %s\n", reading.momentary, reading.short_term,
                  reading.integrated, reading.true_peak, reading.sample_peak, reading.dc, reading.drift,
                  static_cast<double>(wav.frames()) / wav.rate, file.string().c_str());
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      status = EXIT_FAILURE;
    }
  }
  return status;
}

// Collects the entries, renders them, then writes the page, in that order because the page prints
// what the renders fill in. With --measure it does none of this.
int Run(int argc, char** argv) {
  CLI::App app("Renders every stand-in sound into WAV files, with spectrograms and a contact page");
  fs::path out = "build/sounds";
  int jobs = 3;
  std::string only;
  bool no_pictures = false;
  std::vector<fs::path> measure;
  bool loops = false;
  app.add_option("--out", out, "folder of the WAV files and index.html");
  app.add_option("--jobs", jobs, "renders side by side")->check(CLI::Range(1, 64));
  app.add_option("--only", only, "only the paths that contain this");
  app.add_flag("--no-spectrograms", no_pictures, "render and measure only");
  app.add_option("--measure", measure, "only measure these WAV files, one line each, and render nothing");
  app.add_flag("--loops", loops, "with --measure: the files are loops, whose end runs on into their start");
  CLI11_PARSE(app, argc, argv);
  // Returns before the catalogue is loaded, so the options for rendering have no effect beside
  // --measure.
  if (!measure.empty()) return MeasureFiles(measure, loops);

  const fs::path root = PROJECT_ROOT;
  const auto start = std::chrono::steady_clock::now();
  const sound::Catalogue catalogue = sound::Catalogue::Load({root / "assets"});
  std::vector<Entry> entries = EffectsAmbienceAndVoices(catalogue, root, only);
  // The list has to be complete before RenderAll, whose workers hold references into it.
  std::ranges::move(Music(catalogue, root, only), std::back_inserter(entries));
  RenderAll(entries, out, jobs, !no_pictures);
  WritePage(entries, out);

  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto unserved = std::ranges::count_if(entries, [](const Entry& entry) { return !entry.render; });
  double rendering = 0;
  // Summed over all workers, so it can exceed the elapsed time: three renders of 2 s side by side
  // make 6 s of rendering in about 2 s.
  for (const Entry& entry : entries) rendering += entry.seconds;
  std::cout << entries.size() << " sounds in " << std::fixed << std::setprecision(1) << elapsed << " s (" << rendering
            << " s of rendering), " << unserved << " unserved; see " << (out / "index.html").string() << '\n';
  for (const Entry& entry : entries) {
    if (!entry.render)
      std::cout << "  unserved: " << entry.path << " (" << CHANNEL_NAMES[static_cast<size_t>(entry.channel)] << ")\n";
  }
  // A single unserved sound fails the run, so a script can tell from the exit status. With --only,
  // just the matching paths count.
  return unserved == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sounds

int main(int argc, char** argv) {
  try {
    return sounds::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
