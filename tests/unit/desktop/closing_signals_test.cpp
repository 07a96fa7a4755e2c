#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include "desktop/closing_signals.h"
#include "desktop/fonts.h"
#include "desktop/window.h"
#include "platform/file_writer.h"
#include "platform/platform.h"
#include "platform/stored_file.h"
#include "playtest/temp_dir.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Hands a save to the writer while the disk is held as if it were very slow, and has the process sent the signal once
// the window's loop runs.
class SavingGame : public platform::Game {
 public:
  SavingGame(platform::Platform& platform, fs::path file, int signal)
      : platform_(platform), file_(std::move(file)), signal_(signal) {}

  void Start(const platform::LevelRequest&) override {
    platform_.writer().Hold(true);
    platform_.writer().Put(file_, std::make_shared<const platform::Value>(std::string("saved")));
  }
  void AfterTick() override {
    if (const int signal = std::exchange(signal_, 0)) kill(getpid(), signal);
  }
  void EndLevel() override {}

 private:
  platform::Platform& platform_;
  fs::path file_;
  int signal_;
};

// Ends the process: with 0 only when the window has closed in good order.
[[noreturn]] void PlayUntilSignalled(const fs::path& folder, int signal) {
  alarm(60);  // should the signal never close the window
  // As a launcher starts the game, whatever the tests were started with: one that was ignored would stay ignored.
  for (const int each : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) std::signal(each, SIG_DFL);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    Fonts fonts;
    platform::Platform platform({.asset_dirs = {"assets"}, .data_dir = folder, .config_dir = folder}, fonts);
    SavingGame game(platform, folder / "save.json", signal);
    PlayInWindow(platform, game, fonts, {.title = "signals"});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    std::_Exit(2);
  }
  std::_Exit(0);
}

TEST(ClosingSignals, EachClosesTheWindowAndTheSaveThatWaitsIsWritten) {
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    const playtest::TempDir folder;
    EXPECT_EXIT(PlayUntilSignalled(folder.path(), signal), testing::ExitedWithCode(0), "");
    const platform::StoredFile saved = platform::ReadStoredFile(folder.path() / "save.json");
    const auto* text = saved.data.As<std::string>();
    EXPECT_TRUE(saved.status == platform::StoredFile::Status::Read && text && *text == "saved");
  }
}

// As under nohup, where a hang-up must not end the game, while the other signals still close it.
TEST(ClosingSignals, OneIgnoredBeforeStaysIgnored) {
  struct sigaction ignore = {}, before = {}, after = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  {
    const ClosingSignals signals;
    raise(SIGHUP);
    EXPECT_FALSE(signals.came());
    raise(SIGTERM);
    EXPECT_TRUE(signals.came());
  }
  sigaction(SIGHUP, &before, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace desktop
