/*
 * Passes room visits and locks to the interface, and opens the travel map after working out which
 * rooms have a task that can be done now.
 */
#include "levels/common/map_marks.h"

#include <algorithm>
#include <map>

#include "levels/common/hints.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/modes.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/timers.h"

namespace common_impl {

void MapMarks::VisitMapRoom(std::string_view room) { ui().VisitMapRoom(room); }

void MapMarks::LockMapRoom(std::string_view room, bool locked) { ui().LockMapRoom(room, locked); }

void MapMarks::ButtonMap_Click() {
  audio().PlaySfx("common/audio/aud_openmap");
  navigation().CloseSubRoomAll();
  MapSetTask();
  ui().MapShow();
  timers().HoldTimer(true);
}

void MapMarks::MapSetTask() {
  const auto done = [this](const std::string& flag) { return progress().IsEventDone(flag); };
  std::map<std::string, bool> has_task;
  for (const ProgressRule& rule : chapter().progress_names_room()) {
    if (rule.room.empty() || !hints().Find(rule.flag)) continue;
    // One ready rule is enough: with one rule done and another undone whose prerequisites are all
    // met, the room is marked. A room with no ready rule still gets an entry, as false, so that
    // its old mark is cleared.
    has_task[rule.room] |= !done(rule.flag) && std::ranges::all_of(rule.prerequisites, done);
  }
  for (const auto& [room, open] : has_task) {
    ui().ActiveTaskRoom(GetObjectName(room), open && modes().Allows(Help::MapTasks));
  }
}

}  // namespace common_impl
