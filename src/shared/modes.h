#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cursor_manager.h"
#include "shared/module.h"

namespace common_impl {

// The kinds of help that the difficulty can switch off.
enum class Help {
  Hint,
  Skip,
  MapTasks,
  Cursors,
  Tutorial,
  Captions,
  PlusMarks,
  GateMarks,     // of zones and puzzles
  Sparkles,      // in rooms and zones, and the marks of search gates
  ItemSparkles,  // in item close-ups
};

// What the difficulty and the performance mode do to the scene.
class Modes : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Registers the cursors.
  void Init();

  bool Allows(Help help) const;

  // Each raises its "update_..._mode_<name>" events, to which the locations subscribe.
  void UpdateGameMode();
  void UpdatePerformanceMode();

  // Switches the sparkles ("gfx_...") that hung under the object when it was first asked about.
  void TurnChildGfx(std::string_view parent, bool on);

  // Freezes the effects in reduced performance mode, and hides those with "fog" in their name.
  void TurnEffects(const CoreModule& owner, const std::vector<std::string>& effects);

  // Does nothing in a difficulty without shaped cursors.
  void SetCursor(platform::Cursor cursor);

 private:
  void UpdatePlusMarks();

  std::map<std::string, std::vector<Obj>, std::less<>> all_gfx_;
};

}  // namespace common_impl
