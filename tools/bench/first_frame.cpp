#include "bench/first_frame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/fonts.h"
#include "desktop/window.h"
#include "interface/game_parts.h"
#include "levels/levels.h"
#include "platform/messages.h"
#include "platform/os_services.h"
#include "playtest/project_root.h"
#include "playtest/temp_dir.h"
#include "shared/app.h"
#include "shared/names.h"

namespace bench {
namespace {

constexpr int RUNS = 7;

// The game, asking to quit in its first tick. The window still draws that tick's frame.
class OneFrame : public platform::Game {
 public:
  explicit OneFrame(platform::Platform& platform) : app_(platform, GameLevels(), MakeGameParts, GameStories()) {}

  void Start(const platform::LevelRequest& request) override { app_.Start(request); }
  void EndLevel() override { app_.EndLevel(); }
  void AfterTick() override {
    app_.AfterTick();
    app_.platform().os().Quit();
  }

 private:
  App app_;
};

// Until the program has written its first line: the game's after its first frame, as has the yardstick's.
Seconds TimeOneStart(const std::string& program) {
  // SDL's dummy video driver where there is no display.
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const std::string command = Join(display ? "" : "SDL_VIDEODRIVER=dummy ", "exec ", program);
  FILE* child = nullptr;
  bool shown = false;
  const Seconds time = TimeOf([&] {
    child = popen(command.c_str(), "r");
    shown = child && std::fgetc(child) != EOF;
  });
  if (!child || pclose(child) != 0 || !shown) throw std::runtime_error(program + " did not show its first frame");
  return time;
}

}  // namespace

void ShowFirstFrame() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", false);
  const playtest::TempDir saves;
  desktop::Fonts fonts;
  platform::Platform platform(
      {.asset_dirs = {playtest::ProjectRoot() / "assets"}, .data_dir = saves.path(), .config_dir = saves.path()},
      fonts);
  const auto closing = platform.bus().Subscribe<platform::ApplicationClosing>([](auto&) { std::cout << std::endl; });
  OneFrame game(platform);
  desktop::PlayInWindow(
      platform, game, fonts,
      {.title = "bench", .documents_dir = saves.path(), .asset_dirs = {playtest::ProjectRoot() / "assets"}});
}

FirstFrames MeasureFirstFrame() {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string game = Join("/proc/", getpid(), "/exe ", FIRST_FRAME_OPTION);
  const std::string bare = (self.parent_path() / "bare-window").string();
  // One after the other, so that both meet the machine as it is.
  std::vector<Seconds> games, bares;
  for (int run = 0; run < RUNS; ++run) {
    games.push_back(TimeOneStart(game));
    bares.push_back(TimeOneStart(bare));
  }
  return {.game = Median(std::move(games)), .bare = Median(std::move(bares))};
}

}  // namespace bench
