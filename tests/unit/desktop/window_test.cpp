#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "desktop/fonts.h"
#include "desktop/window.h"
#include "platform/module_loader.h"
#include "platform/platform.h"
#include "playtest/temp_dir.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Ends the process: 3 once the game has started, 2 with what stopped the window before that.
[[noreturn]] void PlayWithArt(const fs::path& folder, bool read_ahead) {
  struct Starting : platform::Game {
    void Start(const platform::LevelRequest&) override { std::_Exit(3); }
    void EndLevel() override {}
  };
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    Fonts fonts;
    platform::Platform platform({.asset_dirs = {folder}, .data_dir = folder, .config_dir = folder}, fonts);
    if (read_ahead) platform.loader().ReadSharedArtAhead();
    Starting game;
    PlayInWindow(platform, game, fonts, {.title = "art"});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    std::_Exit(2);
  }
  std::_Exit(0);
}

// The game cannot show anything without its shared art, so a fault in it stops the window before the game starts,
// whether the art was read ahead or not.
TEST(Window, AFaultOfTheSharedArtStopsItBeforeTheGameStarts) {
  const playtest::TempDir folder;
  fs::create_directories(folder.path() / "art");
  std::ofstream(folder.path() / "art" / "a.xml") << "<scene>\n<group/></scene>";
  for (const bool read_ahead : {false, true}) {
    EXPECT_EXIT(PlayWithArt(folder.path(), read_ahead), testing::ExitedWithCode(2), "a.xml:2: <group> is no shared art")
        << read_ahead;
  }
}

}  // namespace
}  // namespace desktop
