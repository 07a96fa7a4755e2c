#pragma once

#include <set>
#include <string>

#include "playtest/player.h"
#include "playtest/temp_dir.h"

namespace playtest {

// Holds a game against a twin that is started from its save: progress, inventory, and what can be pressed in the place
// on screen. The game itself goes on uninterrupted.
class RelaunchCheck {
 public:
  explicit RelaunchCheck(Player& player);

  // For a game that has settled. It passes over a moment that it has seen, and one in the middle of a dialog.
  void Compare();

 private:
  void StartTwin();
  bool LeadTwinTo(const std::string& place);

  Player& player_;
  TempDir twin_dir_;
  Player twin_;
  // What the twin was started with, and the places compared since.
  std::set<std::string> done_;
  std::string room_;
  std::set<std::string> compared_;
};

}  // namespace playtest
