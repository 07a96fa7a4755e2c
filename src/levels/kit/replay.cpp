/*
 * Lets one class serve both the story and its replay by renaming: Stem turns the story's object
 * names into the replay's, for the loaded tree as well as for lookups from code. The two End
 * functions close a won replay, send the player to the hub and leave it the name of the replay to
 * reset.
 */
#include "levels/kit/replay.h"

#include <algorithm>

#include "levels/common/puzzles.h"
#include "levels/common/stopwatches.h"
#include "platform/module_loader.h"
#include "shared/audio.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/progress.h"

namespace kit {
namespace {

constexpr std::string_view TEXT_PREFIXES[] = {"bbt", "ifo", "pop", "str"};

// Once the switch back has started: the hub then resets the replay after it has closed and the switch has saved.
void ResetAtHubOpening(const CoreModule& module, const std::string& replay) {
  if (Location* hub = module.level().FindLocation(HUB)) hub->ResetAtOpening(replay);
}

}  // namespace

// name_ is built from the two members before it, so their order of declaration in the class
// matters.
Stem::Stem(std::string story_name, Ending ending)
    : story_name_(std::move(story_name)), ending_(ending), name_(is_replay() ? story_name_ + "_scr" : story_name_) {}

std::string Stem::Rename(std::string_view story_object) const {
  const std::string prefix = GetObjectPrefix(story_object);
  const std::string own = GetObjectName(story_object);
  // The stem must end at an underscore or at the end of the name: with "doors", "spr_doors_ring"
  // has it and "spr_doorstep" does not.
  const bool has_stem = own == story_name_ || own.starts_with(story_name_ + "_");
  // A name that already bears the replay's stem is left alone, so a second renaming changes
  // nothing. In the story both stems are equal, and every name stays as it is.
  const bool renamed = own == name_ || own.starts_with(name_ + "_");
  if (!has_stem || renamed || std::ranges::count(TEXT_PREFIXES, prefix) > 0) return std::string(story_object);
  return Join(prefix, "_", name_, own.substr(story_name_.size()));
}

Obj Stem::LoadTree(const CoreModule& module, std::string_view chapter, std::string_view location) const {
  platform::TreeOptions options;
  if (is_replay()) {
    options.rename = [this](std::string_view object) { return Rename(object); };
    options.omit = [](std::string_view object) { return object.starts_with("grm_"); };
  }
  const std::string path = Join("assets/levels/", chapter, "/", location, "/mod_", GetObjectName(location));
  return module.platform().loader().LoadTree(path, options);
}

void EndSearchReplay(const CoreModule& module, const Stem& stem) {
  module.progress().Entry("opn_" + stem.name()).done = false;
  ProgressEntry& win = module.progress().Entry(stem.win_flag());
  win.done = win.start = false;
  LogicServices(module.level()).stopwatches().PassingHoWinScr(stem.name());
  module.navigation().GotoRoom(HUB);
  ResetAtHubOpening(module, "ho_" + stem.name());
}

void EndPuzzleReplay(const CoreModule& module, const Stem& stem) {
  module.progress().SetEventStart(stem.win_flag());
  // The switch saves before the hub resets the puzzle, and a won position is nothing to resume from.
  module.progress().Entry(stem.win_flag()).own = {};
  LogicServices(module.level()).puzzles().MiniGameHide(stem.name());
  module.navigation().GotoRoom(HUB);
  ResetAtHubOpening(module, "mg_" + stem.name());
  module.audio().PlaySfx("common/audio/aud_mg_win");
  LogicServices(module.level()).stopwatches().PassingMgWinScr(stem.name());
  // Win returns before its own Unlock on a replay, so input is freed here.
  module.locks().Lock(false);
}

}  // namespace kit
