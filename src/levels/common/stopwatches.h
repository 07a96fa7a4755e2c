#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levels/common/module.h"
#include "platform/string_map.h"

struct ProgressEntry;

namespace common_impl {

// Times the play of searches and puzzles over all visits, and awards what a win or a quick run of finds deserves.
// Names have no type prefix.
class Stopwatches : public Module {
 public:
  using Module::Module;

  // Without a name: the top zone's or else the shown room's puzzle.
  void PassingMgStart(std::string_view name = {});
  // Without a name: the shown room's.
  void PassingMgStop(std::string_view name = {});
  // Without a name: the puzzle entered last. Plays the win sound too.
  void PassingMgWin(std::string_view name = {});

  // These act on the search on screen: that of the close-up, the top zone or the shown room.
  void PassingHoStart();
  void PassingHoStop();
  void PassingHoCheck();  // after each find
  void PassingHoWin();

  // Wins in the mystery room.
  void PassingMgWinScr(std::string_view name = {});
  void PassingHoWinScr(std::string_view name = {});

 private:
  struct Context {
    std::string name;  // its record is "win_<name>"
    Obj owner;         // holds its timers
  };

  Context SearchContext() const;
  Obj Stopwatch(std::string_view name) const;
  void Start(const Context& context);
  void Stop(std::string_view name);
  // The final reading, if there is a stopwatch; it is deleted.
  std::optional<double> Finish(std::string_view name);
  bool HadHelp(std::string_view name, bool ProgressEntry::*button) const;

  platform::StringMap<int> finds_;  // by search, since its stopwatch was made
};

}  // namespace common_impl
