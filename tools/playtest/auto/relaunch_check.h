#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "playtest/player.h"
#include "playtest/temp_dir.h"

namespace playtest {

// The part of a run that is compared: from where one script begins until another one begins, each as an include names
// it. Without `from` it starts with the run, and without `until` it lasts to the end.
struct Stretch {
  std::filesystem::path from;
  std::filesystem::path until;
};

// Holds a game against a twin that is started from its save: progress, the item bar in its order, and what can be
// pressed in the place on screen. The game itself goes on uninterrupted, and is played the same in the stretch and
// outside it.
class RelaunchCheck {
 public:
  explicit RelaunchCheck(Player& player, const Stretch& stretch = {});

  // For a game that has settled. It passes over a moment that it has seen, and one in the middle of a dialog, and every
  // moment outside the stretch.
  void Compare();
  // Told of each script as it begins, the first one included.
  void Begin(const std::filesystem::path& script);
  // After the run: fails when the stretch did not begin, did not end where it was to, or compared nothing.
  void Finish() const;

 private:
  enum class Part { Before, In, After };

  void StartTwin();
  bool LeadTwinTo(const std::string& place);

  Player& player_;
  Stretch stretch_;
  Part part_;
  TempDir twin_dir_;
  Player twin_;
  // What the twin was started with, and the places compared since.
  std::set<std::string> done_;
  std::string room_;
  std::set<std::string> compared_;
  // The places compared in the whole run.
  int comparisons_ = 0;
};

}  // namespace playtest
