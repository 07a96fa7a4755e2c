#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/first_frame.h"
#include "bench/level_switches.h"
#include "bench/playthrough.h"
#include "bench/real_window.h"
#include "desktop/game_sounds.h"
#include "desktop/reference_frame.h"
#include "desktop/speakers.h"
#include "playtest/project_root.h"
#include "shared/names.h"

namespace bench {
namespace {

struct Unit {
  const char* name;
  double size;  // in seconds or bytes
};
constexpr Unit SECONDS{"s", 1}, MILLISECONDS{"ms", 1e-3}, MICROSECONDS{"us", 1e-6}, MEGABYTES{"MB", 1e6},
    PER_SECOND{"fps", 1};

constexpr int REFERENCE_FRAMES = 101;
constexpr size_t ROOMS_LISTED = 8;
constexpr int MOST_PIXELS_A_SIDE = 16384;

std::filesystem::path MapOpeningsScript() { return playtest::ProjectRoot() / "tools/bench/map_openings.play"; }

void Print(const char* name, double value, Unit unit) {
  std::cout << name << ' ' << std::fixed << std::setprecision(2) << value / unit.size << ' ' << unit.name << std::endl;
}

void Print(const char* name, const Worst& worst, Unit unit) {
  if (worst.place.empty()) throw std::runtime_error(std::string("the script is too short to measure ") + name);
  Print(name, worst.time.count(), unit);
  std::cerr << "  (" << worst.place << ")\n";
}

// The size of the frames, or none for one pixel to a field unit.
using Size = platform::Vec2;

Seconds MeasureReferenceFrame(Size size) {
  desktop::ReferenceFrame frame = size == Size{}
                                      ? desktop::ReferenceFrame()
                                      : desktop::ReferenceFrame(static_cast<int>(size.x), static_cast<int>(size.y));
  return MedianOf(REFERENCE_FRAMES, [&frame] { return TimeOf([&frame] { frame.Draw(); }); });
}

double PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024.0;
}

// The playthrough alone, with the rooms whose ticks cost most, for work on the ticks.
void MeasureTicksOnly(const std::filesystem::path& script, platform::AudioBackend* audio) {
  const TickFigures ticks = MeasureTicks(script, audio);
  Print("playthrough", ticks.playthrough.count(), SECONDS);
  Print("tick", ticks.mean_tick, MICROSECONDS);
  std::vector<std::pair<Seconds, std::string>> rooms;
  for (const auto& [room, mean] : ticks.mean_ticks) rooms.emplace_back(mean, room);
  std::ranges::sort(rooms, std::greater{});
  rooms.resize(std::min(rooms.size(), ROOMS_LISTED));
  for (const auto& [mean, room] : rooms)
    std::cerr << "  " << room << ' ' << mean.count() / MICROSECONDS.size << " us\n";
}

// The frames a second and the longest gap between two frames of each place and screen, such as
// `window_fps_menu_3840x2160`.
void PrintRealWindow() {
  for (const WindowFigures& figures : MeasureRealWindow()) {
    const std::string name = Join(figures.place, "_", figures.screen);
    Print(("window_fps_" + name).c_str(), figures.frames_per_second, PER_SECOND);
    Print(("window_gap_" + name).c_str(), figures.longest_gap.count(), MILLISECONDS);
  }
}

// Everything that runs in this process before the memory is taken, in the order of the whole measure, so that the
// memory figures come out the same when measured alone.
void MeasureUpToMemory(const std::filesystem::path& script, desktop::Speakers* audio, Size size) {
  // Before any game, so that the yardstick's memory, two screens' worth, is not added to what the game holds: once
  // the playthrough has ended, the stand-ins go on rendering what it asked for, and that, not the game's frames, would
  // set the peak at a large size.
  Print("reference_frame", MeasureReferenceFrame(size).count(), MILLISECONDS);
  Print("chapter_load", MeasureChapterLoad(audio), MILLISECONDS);

  const TickFigures ticks = MeasureTicks(script, audio);
  Print("playthrough", ticks.playthrough.count(), SECONDS);
  Print("tick", ticks.mean_tick, MICROSECONDS);

  const FrameFigures frames = MeasureFrames(script, audio, size);
  Print("frame", frames.median_frame, MILLISECONDS);
  Print("room_entry", frames.room_entry, MILLISECONDS);
  Print("room_entry_in_sight", frames.room_entry_in_sight, MILLISECONDS);

  Print("peak_memory", PeakMemory(), MEGABYTES);
  Print("memory_growth", MeasureMemoryGrowth(audio, size), MEGABYTES);
}

void PrintFirstFrames() {
  const FirstFrames first_frames = MeasureFirstFrame();
  Print("first_frame", first_frames.game.count(), MILLISECONDS);
  Print("reference_first_frame", first_frames.bare.count(), MILLISECONDS);
}

void MeasureAll(const std::filesystem::path& script, desktop::Speakers* audio, Size size) {
  PrintFirstFrames();
  MeasureUpToMemory(script, audio, size);
  // Last, so that what it holds is not counted in the memory.
  Print("map_opening", MeasureFrames(MapOpeningsScript(), audio, size).map_opening, MILLISECONDS);
  // In processes of their own, which add nothing to the memory either.
  PrintRealWindow();
}

void MeasureChapterLoadAlone(platform::AudioBackend* audio) {
  Print("chapter_load",
        MeasureChapterLoad(audio,
                           [](const std::string& chapter, Seconds median) {
                             Print(("chapter_load " + chapter).c_str(), median.count(), MILLISECONDS);
                           }),
        MILLISECONDS);
}

// Only the frames, with the median of every screen that had enough of them, for looking at more than the worst.
void MeasureFramesOnly(const std::filesystem::path& script, platform::AudioBackend* audio, Size size) {
  Print("reference_frame", MeasureReferenceFrame(size).count(), MILLISECONDS);
  const FrameFigures frames = MeasureFrames(script, audio, size);
  for (const auto& [time, screen] : frames.screens) {
    std::cerr << "  " << std::fixed << std::setprecision(2) << time.count() / MILLISECONDS.size << " ms " << screen
              << '\n';
  }
  Print("frame", frames.median_frame, MILLISECONDS);
  if (!frames.map_opening.place.empty()) Print("map_opening", frames.map_opening, MILLISECONDS);
}

// Every room's dearest entry, the dearest first, split into its tick and its first frame.
void MeasureRoomEntries(const std::filesystem::path& script, size_t count, platform::AudioBackend* audio, Size size) {
  const FrameFigures frames = MeasureFrames(script, audio, size);
  std::vector<std::pair<std::string, RoomEntry>> entries(frames.room_entries.begin(), frames.room_entries.end());
  std::ranges::sort(entries, std::greater{}, [](const auto& entry) { return entry.second.total(); });
  if (entries.size() > count) entries.resize(count);
  for (const auto& [room, entry] : entries) {
    std::cout << room << ' ' << std::fixed << std::setprecision(2) << entry.total().count() / MILLISECONDS.size
              << " ms (tick " << entry.tick.count() / MILLISECONDS.size << ", frame "
              << entry.frame.count() / MILLISECONDS.size << (entry.on_black ? ", on black" : ", in sight") << ")"
              << std::endl;
  }
}

// Reads a size such as "1920x1080".
std::string ReadSize(const std::string& text, Size& size) {
  int width = 0, height = 0;
  char by = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 || (by != 'x' && by != 'X') ||
      width < 1 || height < 1 || width > MOST_PIXELS_A_SIDE || height > MOST_PIXELS_A_SIDE) {
    return "a size is given as WIDTHxHEIGHT, such as 1920x1080, up to " + std::to_string(MOST_PIXELS_A_SIDE) +
           " pixels a side";
  }
  size = {static_cast<double>(width), static_cast<double>(height)};
  return "";
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  std::filesystem::path script = playtest::ProjectRoot() / "tests/walkthroughs/game.play";
  bool first_frame_only = false;
  bool first_frames_only = false;
  std::string window_place;
  bool window_only = false;
  bool chapter_load_only = false;
  bool ticks_only = false;
  bool frames_only = false;
  bool memory_only = false;
  size_t room_entries = 0;
  bool silent = false;
  bench::Size size;

  CLI::App cli("Measures Hidden Trail's speed and memory. docs/bench.md explains the figures.", "bench");
  cli.add_option("script", script, "The script to play, instead of the whole game");
  cli.add_flag(bench::FIRST_FRAME_OPTION, first_frame_only)->group("");
  cli.add_flag("--first-frame", first_frames_only, "Measure first_frame alone, with reference_first_frame");
  cli.add_option(bench::SHOW_WINDOW_OPTION, window_place)->group("");
  cli.add_flag("--window", window_only,
               "Measure the real window alone: the main menu and the busiest room, on a server of their own");
  cli.add_flag(bench::CHAPTER_LOAD_OPTION, chapter_load_only, "Measure chapter_load alone, and each chapter's figure");
  cli.add_flag("--ticks", ticks_only, "Measure the playthrough and tick alone, and list the costliest rooms");
  cli.add_flag("--frames", frames_only, "Measure the frames alone, and list the median frame of every screen");
  cli.add_flag("--memory", memory_only,
               "Measure peak_memory and memory_growth alone, after all that comes before them in the whole measure");
  cli.add_option("--room-entries", room_entries,
                 "Measure room switches alone, and list the dearest entries of this many rooms");
  cli.add_flag("--silent", silent, "Play without sound, as the tests do");
  cli.add_option("--size", "Draw the frames at this size, such as 1920x1080, as a full-screen window does")
      ->each([&size](const std::string& text) {
        if (const std::string error = bench::ReadSize(text, size); !error.empty()) throw CLI::ValidationError(error);
      });
  CLI11_PARSE(cli, argc, argv);

  // The game's own sound, on a device that plays to nowhere unless told otherwise.
  setenv("SDL_AUDIODRIVER", "dummy", false);
  desktop::Speakers speakers(desktop::GameSounds({playtest::ProjectRoot() / "assets"}));
  desktop::Speakers* audio = silent ? nullptr : &speakers;

  try {
    if (first_frame_only) {
      bench::ShowFirstFrame();
    } else if (first_frames_only) {
      bench::PrintFirstFrames();
    } else if (!window_place.empty()) {
      bench::ShowInWindow(window_place);
    } else if (window_only) {
      bench::PrintRealWindow();
    } else if (chapter_load_only) {
      bench::MeasureChapterLoadAlone(audio);
    } else if (ticks_only) {
      bench::MeasureTicksOnly(script, audio);
    } else if (frames_only) {
      bench::MeasureFramesOnly(script, audio, size);
    } else if (memory_only) {
      bench::MeasureUpToMemory(script, audio, size);
    } else if (room_entries > 0) {
      bench::MeasureRoomEntries(script, room_entries, audio, size);
    } else {
      bench::MeasureAll(script, audio, size);
    }
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
