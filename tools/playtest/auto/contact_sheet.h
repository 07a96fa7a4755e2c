#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace playtest {

// Takes a picture of every place the first time it has stood still on screen, and of every dialog that comes up, once
// for each thing it shows, so that the whole game can be looked through as a new player sees it. The pictures are
// numbered in the order seen.
class ContactSheet {
 public:
  ContactSheet(Player& player, std::filesystem::path folder);

  // After every tick.
  void Look();
  // When the script is about to press something: where the player acts is pictured, even when the script gave it no
  // moment to stand still.
  void BeforePress();

 private:
  void Look(bool pressing);

  Player& player_;
  std::filesystem::path folder_;
  // A place, or a kind of dialog or a run of screens in a place.
  struct Sight {
    double last_seen = -1e9;
    int pictures = 0;
    std::set<std::string> contents;  // pictured since it came up
  };

  std::map<std::string, Sight> sights_;
  int pictures_ = 0;
  std::string shown_;  // with its content
  double shown_since_ = 0;
  std::vector<Vec2> notices_;  // where the notices and their parts stood at the last tick
  bool notices_move_ = false;  // in the last tick
  struct Retake {
    std::string seen;
    std::filesystem::path file;
  };
  std::optional<Retake> retake_;  // the last picture, when a notice moved in it
  std::optional<Retake> early_;   // the last picture, when the script pressed on before the sight had stood still
};

}  // namespace playtest
