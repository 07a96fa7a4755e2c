#include "bench/first_frame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "desktop/fonts.h"
#include "desktop/window.h"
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
  explicit OneFrame(platform::Platform& platform) : app_(platform, GameLevels(), GameStories()) {}

  void Start(const platform::LevelRequest& request) override { app_.Start(request); }
  void EndLevel() override { app_.EndLevel(); }
  void AfterTick() override {
    app_.AfterTick();
    app_.platform().os().Quit();
  }

 private:
  App app_;
};

Seconds TimeOneStart() {
  const std::string command = Join("exec /proc/", getpid(), "/exe ", FIRST_FRAME_OPTION);
  FILE* child = nullptr;
  bool shown = false;
  const Seconds time = TimeOf([&] {
    child = popen(command.c_str(), "r");
    shown = child && std::fgetc(child) != EOF;
  });
  if (!child || pclose(child) != 0 || !shown) throw std::runtime_error("the game did not show its first frame");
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

Seconds MeasureFirstFrame() { return MedianOf(RUNS, TimeOneStart); }

}  // namespace bench
