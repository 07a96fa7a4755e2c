#include "bench/real_window.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "desktop/fonts.h"
#include "desktop/window.h"
#include "interface/game_parts.h"
#include "levels/levels.h"
#include "platform/display.h"
#include "platform/module_loader.h"
#include "platform/os_services.h"
#include "platform/pointer_input.h"
#include "playtest/new_game.h"
#include "playtest/player.h"
#include "playtest/project_root.h"
#include "playtest/script.h"
#include "playtest/temp_dir.h"
#include "shared/app.h"
#include "shared/core.h"
#include "shared/level.h"
#include "shared/names.h"
#include "shared/profiles.h"
#include "shared/room_switcher.h"

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* SCREENS[] = {"1366x768", "3840x2160"};
constexpr double MEASURED_SECONDS = 10;
// After the screen has come, for its music and loops to start and its first pictures to be painted.
constexpr double SETTLING_SECONDS = 2;
// How long the place may take to come, and the pointer to go once across the screen and back.
constexpr double PATIENCE_SECONDS = 60;
constexpr double SWEEP_ACROSS_SECONDS = 1.5;
constexpr double SWEEP_DOWN_SECONDS = 4.1;

std::filesystem::path BusiestRoomScript() { return playtest::ProjectRoot() / "tools/bench/busiest_room.play"; }

// 0 to 1 and back in each period.
double Triangle(double seconds, double period) {
  const double phase = std::fmod(seconds / period, 1.0);
  return phase < 0.5 ? 2 * phase : 2 - 2 * phase;
}

// The game, brought to the place and watched there: the pointer sweeps across the whole screen, as a player's does
// who looks round, and the times at which frames are sent to the display are kept.
class Onlooker : public platform::Game {
 public:
  Onlooker(platform::Platform& platform, std::string place)
      : app_(platform, GameLevels(), MakeGameParts, GameStories()), place_(std::move(place)) {}

  void Start(const platform::LevelRequest& request) override {
    // The main menu as after a return from play: the intro and the start-up checks are the launch's, not the menu's.
    app_.Start(request.level.empty() ? platform::LevelRequest{.level = "menu", .parameter = common::FROM_GAME}
                                     : request);
  }
  void EndLevel() override { app_.EndLevel(); }

  void AfterTick() override {
    app_.AfterTick();
    const Clock::time_point now = Clock::now();
    if (now - begun_ > Seconds(PATIENCE_SECONDS + MEASURED_SECONDS)) {
      failure_ = "the " + place_ + " did not come";
      app_.platform().os().Quit();
    }
    if (!arrived_) {
      if (!Arrived()) return;
      arrived_ = now;
    }
    const double since = Seconds(now - *arrived_).count();
    const platform::Vec2 field = app_.platform().display().size();
    app_.platform().pointer().Move(
        {-app_.platform().display().wide_offset() + field.x * Triangle(since, 2 * SWEEP_ACROSS_SECONDS),
         field.y * Triangle(since, 2 * SWEEP_DOWN_SECONDS)});
    if (since >= SETTLING_SECONDS + MEASURED_SECONDS) app_.platform().os().Quit();
  }

  void FrameShown() {
    if (!arrived_) return;
    const Clock::time_point now = Clock::now();
    if (now - *arrived_ < Seconds(SETTLING_SECONDS)) return;
    shown_.push_back(now);
  }

  std::optional<WindowFigures> figures() const {
    if (!failure_.empty() || shown_.size() < 2) return std::nullopt;
    WindowFigures figures{.place = place_};
    for (size_t frame = 1; frame < shown_.size(); ++frame) {
      figures.longest_gap = std::max<Seconds>(figures.longest_gap, shown_[frame] - shown_[frame - 1]);
    }
    figures.frames_per_second =
        static_cast<double>(shown_.size() - 1) / Seconds(shown_.back() - shown_.front()).count();
    return figures;
  }
  const std::string& failure() const { return failure_; }

 private:
  // Once the place stands on screen; the room is resumed from the menu, as Continue does.
  bool Arrived() {
    Level* level = app_.level();
    if (!level || level->room().switching()) return false;
    if (place_ == MAIN_MENU) return level->room().shown() == "rm_menu";
    if (level->room().shown() == "rm_menu" && !continued_) {
      continued_ = true;
      level->profiles().Load();
      level->core().StartStory(app_.state().currentprogress);
      return false;
    }
    return continued_ && level->room().shown() != "rm_menu";
  }

  App app_;
  std::string place_;
  Clock::time_point begun_ = Clock::now();
  bool continued_ = false;
  std::optional<Clock::time_point> arrived_;
  std::vector<Clock::time_point> shown_;
  std::string failure_;
};

// An X server of its own, of one screen of that size, for as long as this lasts.
class XServer {
 public:
  explicit XServer(const std::string& screen) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In this order, as the read end may be the number that the write end is given.
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], DISPLAY_FD);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(DISPLAY_FD), size = screen + "x24";
    const char* arguments[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen",  "0",
                               size.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    FILE* told = fdopen(pipe_ends[0], "r");
    int number = -1;
    if (spawned != 0 || !told || std::fscanf(told, "%d", &number) != 1) {
      if (told) std::fclose(told);
      if (spawned == 0) Stop();
      throw std::runtime_error("cannot start Xvfb (packages.txt lists it)");
    }
    std::fclose(told);
    display_ = ":" + std::to_string(number);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() { Stop(); }

  const std::string& display() const { return display_; }

 private:
  static constexpr int DISPLAY_FD = 3;

  void Stop() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  pid_t pid_ = 0;
  std::string display_;
};

WindowFigures MeasureOnDisplay(const std::string& display, const std::string& place) {
  // The memory canvas unless told otherwise, as on a machine without a graphics card that SDL can draw with.
  const char* renderer = std::getenv("SDL_RENDER_DRIVER");
  const std::string command =
      Join("DISPLAY=", display, " SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=", renderer ? renderer : "software",
           " exec /proc/", getpid(), "/exe ", SHOW_WINDOW_OPTION, " ", place);
  FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("cannot start the game in a window");
  char screen[32] = {};
  WindowFigures figures{.place = place};
  double gap = 0;
  const bool read = std::fscanf(child, "%31s %lf %lf", screen, &figures.frames_per_second, &gap) == 3;
  if (pclose(child) != 0 || !read) throw std::runtime_error("the game in a window did not measure the " + place);
  figures.screen = screen;
  figures.longest_gap = Seconds(gap);
  return figures;
}

}  // namespace

void ShowInWindow(const std::string& place) {
  if (place != MAIN_MENU && place != BUSIEST_ROOM) throw std::runtime_error("there is no place \"" + place + "\"");
  const playtest::TempDir saves;
  {
    playtest::Player player({.levels = GameLevels(), .stories = GameStories(), .data_dir = saves.path()});
    if (place == MAIN_MENU) {
      playtest::ReachMainMenu(player);
    } else {
      playtest::ScriptRunner(player, std::cerr).RunFile(BusiestRoomScript());
    }
    player.Close();
  }

  desktop::Fonts fonts;
  platform::Platform platform(
      {.asset_dirs = {playtest::ProjectRoot() / "assets"}, .data_dir = saves.path(), .config_dir = saves.path()},
      fonts);
  platform.display().SetFullscreen(true);
  Onlooker game(platform, place);
  desktop::PlayInWindow(platform, game, fonts,
                        {.title = "bench",
                         .documents_dir = saves.path(),
                         .asset_dirs = {playtest::ProjectRoot() / "assets"},
                         .frame_shown = [&game] { game.FrameShown(); }});
  const std::optional<WindowFigures> figures = game.figures();
  if (!figures) throw std::runtime_error(game.failure().empty() ? "no frames were shown" : game.failure());
  const platform::Vec2 screen = platform.display().screen_size();
  std::cout << screen.x << 'x' << screen.y << ' ' << figures->frames_per_second << ' ' << figures->longest_gap.count()
            << std::endl;
}

std::vector<WindowFigures> MeasureRealWindow() {
  std::vector<WindowFigures> figures;
  const auto measure = [&figures](const std::string& display) {
    for (const char* place : {MAIN_MENU, BUSIEST_ROOM}) figures.push_back(MeasureOnDisplay(display, place));
  };
  if (const char* display = std::getenv("DISPLAY"); display && *display) {
    measure(display);
  } else {
    for (const char* screen : SCREENS) {
      const XServer server(screen);
      measure(server.display());
    }
  }
  return figures;
}

}  // namespace bench
