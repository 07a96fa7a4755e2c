/*
 * Moves the story by setting flags directly and letting the event handlers catch up. Complete
 * marks a flag and queues its subscribers, and Serve then runs the handlers of one place. TakeBack
 * clears flags instead, and leaves it to a restart to rebuild the rooms.
 */
#include "shared/cheater/progress_stepper.h"

#include "levels/common/items.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/event_queue.h"
#include "shared/navigation.h"
#include "shared/progress.h"

std::optional<size_t> ProgressStepper::ProgressFind() const {
  const std::vector<std::string>& flags = chapter().progress_names();
  for (size_t position = 0; position < flags.size(); ++position) {
    // Flags may be done out of order: done, open, done gives position 1.
    if (!progress().IsEventDone(flags[position])) return position;
  }
  return std::nullopt;
}

void ProgressStepper::ProgressStep() {
  if (!chapter().current()) return;
  if (const auto next = ProgressFind()) Complete(*next);
  Serve(navigation().last_played());
}

void ProgressStepper::ProgressExecute(size_t last) {
  // The flags are all set before a handler runs, so handlers see the final state.
  for (size_t position = 0; position <= last; ++position) Complete(position);
  Serve(navigation().last_played());
  if (navigation().IsInSubRoom()) Serve(navigation().GetCurrentSubRoom());
  if (const std::string item = items().ShownItem(); !item.empty()) Serve("inv_" + item);
}

// A flag that stayed started would be replayed at the restart as if it were done.
void ProgressStepper::TakeBack(size_t position) {
  const std::string& flag = chapter().progress_names().at(position);
  ProgressEntry& entry = progress().Entry(flag);
  entry.done = entry.start = false;
  // Undoing "win_box" also clears "opn_box" if progress has it; if not, the win entry is reset
  // whole.
  if (GetObjectPrefix(flag) == "win") {
    if (ProgressEntry* opening = progress().FindToChange("opn_" + GetObjectName(flag))) {
      opening->done = opening->start = false;
    } else {
      entry = {};
    }
  }
  core().LevelSwitch(progress().slot().common.chapter);
}

void ProgressStepper::Complete(size_t position) {
  const std::string& flag = chapter().progress_names().at(position);
  // Keeps the subscribers of a finished flag from being queued again.
  if (progress().IsEventDone(flag)) return;
  progress().Entry(flag).done = true;
  events().AddSubscribersToQueue(flag);
}

void ProgressStepper::Serve(const std::string& place) {
  is_progress_executing_now_ = true;
  platform().Guarded([&] { events().CallRoomEventHandlers(place); });
  // Items won in ordinary play afterwards fly again.
  is_progress_executing_now_ = false;
}
