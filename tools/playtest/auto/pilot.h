#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "playtest/player.h"

namespace playtest {

class RelaunchCheck;

// Who looks on while the game is played. Either may be null.
struct Onlookers {
  std::ostream* trace = nullptr;  // is told each move as a line of script
  RelaunchCheck* relaunch_check = nullptr;
};

// How conversations, cut-scenes and tutorial boxes are got through.
enum class Temper {
  Steady,    // hears everything out, and turns the tutorial off
  Whimsical  // skips and answers at random
};

// The hands of the self-playing commands. A move answers false when it cannot be made; otherwise it returns once the
// game waits for the next one, with whatever came up meanwhile dealt with.
class Pilot {
 public:
  // The clock's step while there is only waiting to do.
  static constexpr double IDLE_TICK = 0.1;

  Pilot(Player& player, Onlookers onlookers, Temper temper);

  bool Click(const std::string& name);
  bool Drag(const std::string& name, const std::string& target);
  void Solve();
  bool LeavePlace();  // closes the close-up or the top zone
  bool TravelByMap(const std::string& room);
  void Wait(double seconds);
  // Lets the game settle, and deals with every interruption.
  void Calm();

  // Only the press, for a move of several.
  bool Tap(const std::string& name);

  // The level has been switched, or the story has arrived at the credits.
  bool ChapterIsOver();
  // Whether `flag` is done or, without one, the chapter is over. Throws when the chapter ends without it.
  bool HasReached(const std::string& flag);
  // Goes up whenever a move has finished a flag.
  int progress() const { return progress_; }
  // Where the player is, what they hold and what is left to do.
  std::string Situation();

  Player& player() const { return player_; }
  platform::Random& random() { return random_; }
  bool OneIn(int chances) { return random_.Int(1, chances) == 1; }
  template <class T>
  T OneOf(const std::vector<T>& choices) {
    return choices[random_.Int(0, static_cast<int>(choices.size()) - 1)];
  }
  Temper temper() const { return temper_; }
  void Trace(const std::string& line) const;

 private:
  bool AwaitUncovered(const std::string& name);
  void NoteProgress();

  Player& player_;
  Onlookers onlookers_;
  Temper temper_;
  platform::Random random_;  // its own, so that looking around does not change the game's luck
  std::string chapter_;
  std::set<std::string> done_;
  int progress_ = 0;
};

}  // namespace playtest
