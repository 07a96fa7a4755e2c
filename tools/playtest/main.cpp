/*
 * Reads the command line into play options and plays the given scripts in order with a single
 * player. The relaunch check and the contact sheet are made only on request and watch that player.
 * An exception from the playing ends as a message on the error output and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "levels/levels.h"
#include "playtest/auto/contact_sheet.h"
#include "playtest/auto/relaunch_check.h"
#include "playtest/script.h"

namespace {

// Keeps a reference to the choice until the command line is parsed, so the variable must live that
// long; without the option it keeps its value. IsMember refuses unknown names before the callback
// runs, so the callback can dereference the result of EnumFromName.
template <class Enum>
CLI::Option* AddChoice(CLI::App& cli, const std::string& option, Enum& choice, const std::string& description) {
  const auto names = EnumNames(Enum{});
  const auto choose = [&choice](const std::string& name) { choice = *platform::EnumFromName<Enum>(name); };
  return cli.add_option_function<std::string>(option, choose, description)
      ->check(CLI::IsMember(std::vector<std::string>(names.begin(), names.end())));
}

// The scripts follow one another in one game.
void Play(playtest::PlayOptions options, const std::vector<std::string>& scripts,
          const std::optional<playtest::Stretch>& relaunch, bool trace, const std::filesystem::path& contact_sheet) {
  playtest::Player player(std::move(options));
  // The check and the sheet work on the player, so they are declared after it and destroyed before
  // it.
  const auto check = relaunch ? std::make_unique<playtest::RelaunchCheck>(player, *relaunch) : nullptr;
  const auto sheet = contact_sheet.empty() ? nullptr : std::make_unique<playtest::ContactSheet>(player, contact_sheet);
  // The hooks use the sheet without testing for it, so they are set only when there is one. An
  // empty name means a press at a bare point, which the sheet is told as false.
  if (sheet) {
    player.options().after_tick = [&sheet] { sheet->Look(); };
    player.options().before_press = [&sheet](std::string_view name) { sheet->BeforePress(!name.empty()); };
  }
  playtest::ScriptRunner runner(player, std::cout,
                                {.trace = trace ? &std::cout : nullptr, .relaunch_check = check.get()});
  for (const std::string& script : scripts) {
    if (script == "-") {
      runner.Run(std::cin, "standard input");
    } else {
      runner.RunFile(script);
    }
  }
  if (player.running()) player.Settle();  // the last command must not leave the input locked either
  // Closed here and not left to the destructor, because Close also looks for sounds and faults a
  // last time and may throw. An exception up to this point skips the check's Finish.
  player.Close();
  if (check) check->Finish();
}

}  // namespace

int main(int argc, char** argv) {
  playtest::PlayOptions options{.levels = GameLevels(), .stories = GameStories()};
  std::vector<std::string> scripts;
  bool relaunch = false;
  // Its two bounds can be given only along with --relaunch, which their options need.
  playtest::Stretch stretch;
  bool trace = false;
  std::filesystem::path contact_sheet;

  CLI::App cli("Plays Hidden Trail from a script, without a window. docs/playtest.md lists the commands.", "playtest");
  cli.add_option("--seed", options.seed, "Seed of all chance in the game");
  AddChoice(cli, "--mode", options.mode, "Difficulty; custom has every switch off");
  AddChoice(cli, "--platform", options.info.device, "The device to pass for");
  cli.add_option("--width", options.width, "Width of the screen, which is 768 high")
      ->check(CLI::Range(platform::FIELD_WIDTH, platform::WIDEST_FIELD));
  cli.add_flag("--cheats", options.info.cheats, "Run as a cheat build");
  cli.add_flag("--editor", options.info.editor, "With --cheats: write the trace, and offer the review mode");
  cli.add_option("--data-dir", options.data_dir, "Folder for saves and settings, instead of a temporary one");
  auto* relaunch_flag =
      cli.add_flag("--relaunch", relaunch, "After every action, compare the game with one started from its save");
  cli.add_option("--relaunch-from", stretch.from, "With --relaunch: compare only from where this script begins")
      ->needs(relaunch_flag);
  cli.add_option("--relaunch-until", stretch.until, "With --relaunch: compare only until this script begins")
      ->needs(relaunch_flag);
  cli.add_flag("--trace", trace, "Print the moves of follow-hints, roam and mash as lines of script");
  cli.add_option("--contact-sheet", contact_sheet,
                 "Save a picture of each place and dialog, when first seen, in this folder");
  cli.add_option("script", scripts, "Scripts to run, in order; - reads standard input")->required();
  // Returns from main on a request for help or a bad option, before any game is made.
  CLI11_PARSE(cli, argc, argv);

  try {
    Play(std::move(options), scripts, relaunch ? std::optional(stretch) : std::nullopt, trace, contact_sheet);
  } catch (const std::exception& error) {
    // PlayError and GameFault arrive here too, as both derive from std::runtime_error.
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
