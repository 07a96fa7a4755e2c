#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "playtest/auto/pilot.h"
#include "playtest/player.h"

namespace playtest {

// Carries out scripts, one command a line; docs/playtest.md lists the commands. A failure throws PlayError with the
// script's name and line in front.
class ScriptRunner {
 public:
  ScriptRunner(Player& player, std::ostream& out, Onlookers onlookers = {})
      : player_(player), out_(out), onlookers_(onlookers) {}

  void Run(std::istream& script, const std::string& name);
  void RunFile(const std::filesystem::path& file);

  Player& player() const { return player_; }
  std::ostream& out() const { return out_; }
  const Onlookers& onlookers() const { return onlookers_; }

 private:
  Player& player_;
  std::ostream& out_;
  Onlookers onlookers_;
  int open_files_ = 0;
};

}  // namespace playtest
