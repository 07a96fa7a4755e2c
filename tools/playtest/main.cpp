#include <CLI/CLI.hpp>
#include <iostream>

#include "levels/levels.h"
#include "playtest/script.h"

namespace {

template <class Enum>
CLI::Option* AddChoice(CLI::App& cli, const std::string& option, Enum& choice, const std::string& description) {
  const auto names = EnumNames(Enum{});
  const auto choose = [&choice](const std::string& name) { choice = *platform::EnumFromName<Enum>(name); };
  return cli.add_option_function<std::string>(option, choose, description)
      ->check(CLI::IsMember(std::vector<std::string>(names.begin(), names.end())));
}

// The scripts follow one another in one game.
void Play(playtest::PlayOptions options, const std::vector<std::string>& scripts) {
  playtest::Player player(std::move(options));
  playtest::ScriptRunner runner(player, std::cout);
  for (const std::string& script : scripts) {
    if (script == "-") {
      runner.Run(std::cin, "standard input");
    } else {
      runner.RunFile(script);
    }
  }
  if (player.running()) player.Settle();  // the last command must not leave the input locked either
  player.Close();
}

}  // namespace

int main(int argc, char** argv) {
  playtest::PlayOptions options{.levels = GameLevels()};
  std::vector<std::string> scripts;

  CLI::App cli("Plays Hidden Trail from a script, without a window. docs/playtest.md lists the commands.", "playtest");
  cli.add_option("--seed", options.seed, "Seed of all chance in the game");
  AddChoice(cli, "--mode", options.mode, "Difficulty; custom has every switch off");
  AddChoice(cli, "--platform", options.info.device, "The device to pass for");
  cli.add_option("--width", options.width, "Width of the screen, which is 768 high")
      ->check(CLI::Range(platform::FIELD_WIDTH, platform::WIDEST_FIELD));
  cli.add_flag("--cheats", options.info.cheats, "Run as a cheat build");
  cli.add_option("--data-dir", options.data_dir, "Folder for saves and settings, instead of a temporary one");
  cli.add_option("script", scripts, "Scripts to run, in order; - reads standard input")->required();
  CLI11_PARSE(cli, argc, argv);

  try {
    Play(std::move(options), scripts);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
