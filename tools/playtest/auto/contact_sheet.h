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
  // moment to stand still. With `hold`, the press waits a little for the place to stand still first; a press aimed at
  // a point of the field, which may be a moving thing's, is not held.
  void BeforePress(bool hold = true);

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
  // Where the notices and the side buttons stood at the last tick, and how opaque they were.
  std::optional<std::vector<double>> sliding_;
  bool sliding_moves_ = false;  // in the last tick
  bool unpictured_ = false;     // at the last look, what was on screen had no picture yet, and had not stood still
  struct Retake {
    std::string seen;
    std::filesystem::path file;
  };
  std::optional<Retake> retake_;  // the last picture, when a notice moved in it
  std::optional<Retake> early_;   // the last picture, when the script pressed on before the sight had stood still
};

}  // namespace playtest
