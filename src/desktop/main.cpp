/*
 * Reads the command line into the platform's options and plays the game in a window until it ends.
 * Play fills in the folders that were not given, builds the fonts, the platform and the app in
 * that order, and hands them to the window. An exception that leaves Play is printed and makes the
 * program fail.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "desktop/folders.h"
#include "desktop/fonts.h"
#include "desktop/window.h"
#include "interface/game_parts.h"
#include "levels/levels.h"
#include "platform/debug_log.h"
#include "platform/fields.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "shared/app.h"

namespace {

constexpr const char* TITLE = "Hidden Trail";

void Play(platform::PlatformOptions options) {
  if (options.asset_dirs.empty()) options.asset_dirs = {desktop::AssetsFolder()};
  // This must come before the data folder gets its default: an empty `data_dir` is what tells that
  // none was given. With --data-dir both folders are the same.
  options.config_dir = options.data_dir.empty() ? desktop::ConfigFolder() : options.data_dir;
  if (options.data_dir.empty()) options.data_dir = desktop::DataFolder();

  // Declared before the platform, which is given a reference to it, so that it is destroyed after
  // it.
  desktop::Fonts fonts;
  platform::Platform platform(options, fonts);
  if (options.info.cheats) platform.log().SetSink([](std::string_view line) { std::clog << line << '\n'; });
  const auto errors = platform.bus().Subscribe<platform::ScriptError>(
      [](const platform::ScriptError& error) { std::cerr << "hidden-trail: " << error.what << '\n'; });

  App app(platform, GameLevels(), MakeGameParts, GameStories());
  desktop::PlayInWindow(
      platform, app, fonts,
      {.title = TITLE, .documents_dir = desktop::DocumentsFolder(), .asset_dirs = options.asset_dirs});
}

}  // namespace

int main(int argc, char** argv) {
  platform::PlatformOptions options{.seed = std::random_device()(), .info = {.cheats = HIDDEN_TRAIL_CHEATS}};
  std::string device = "pc";
  const auto devices = EnumNames(platform::Device{});

  CLI::App command("Hidden Trail, a hidden-object puzzle adventure.", "hidden-trail");
  command.set_version_flag("--version", std::string(TITLE) + " " HIDDEN_TRAIL_VERSION);
  command.add_option("--data-dir", options.data_dir, "Keep saves and settings here, not in the XDG folders")
      ->type_name("DIR");
  command.add_option("--assets", options.asset_dirs, "The game's assets; several folders are searched in order")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("DIR");
  command.add_option("--seed", options.seed, "Make the game's chance repeatable");
  command.add_option("--platform", device, "Behave as on this platform")
      ->check(CLI::IsMember(std::vector<std::string>(devices.begin(), devices.end())));
  if (options.info.cheats)
    command.add_flag("--editor", options.info.editor, "Write the trace, and offer the review mode");
  // Returns from main here on a bad argument, and also after --help or --version.
  CLI11_PARSE(command, argc, argv);
  // The check on --platform admits only the enum's own names, and "pc" is the default, so the
  // lookup is expected to find a value.
  options.info.device = *platform::EnumFromName<platform::Device>(device);

  try {
    Play(options);
  } catch (const std::exception& error) {
    std::cerr << "hidden-trail: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
