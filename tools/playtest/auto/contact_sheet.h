#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "playtest/player.h"

namespace playtest {

// Takes a picture of every place the first time it has stood still on screen, and of every dialog that comes up, so
// that the whole game can be looked through as a new player sees it. The pictures are numbered in the order seen.
class ContactSheet {
 public:
  ContactSheet(Player& player, std::filesystem::path folder);

  // After every tick.
  void Look();

 private:
  Player& player_;
  std::filesystem::path folder_;
  struct Appearance {
    int count = 0;
    double last_seen = -1e9;
  };

  std::map<std::string, Appearance> dialogs_;  // by place and kind
  std::set<std::string> pictured_;
  std::string shown_;
  double shown_since_ = 0;
};

}  // namespace playtest
