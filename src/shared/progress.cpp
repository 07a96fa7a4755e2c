/*
 * Reads and writes the flag records of one story's slot in the profile state. Each access looks
 * the slot up afresh, by the loaded chapter's story or, without one, by the state's own current
 * story, so a replaced state is picked up at once. Tests go through the reading path, while marks
 * go through Entry, which makes a missing record.
 */
#include "shared/progress.h"

#include <algorithm>

#include "platform/debug_log.h"
#include "platform/phone_bridge.h"
#include "shared/chapter_loader.h"

namespace common_impl {

const ProgressSlot& Progress::read_slot() const {
  const ProfileState& state = read_state();
  return state.progress[chapter().current().value_or(state.currentprogress)];
}

ProgressSlot& Progress::slot() const { return state().progress[chapter().current().value_or(state().currentprogress)]; }

const ProgressEntry* Progress::Find(std::string_view flag) const {
  const auto& flags = read_slot().flags;
  const auto found = flags.find(flag);
  return found == flags.end() ? nullptr : &found->second;
}

ProgressEntry* Progress::FindToChange(std::string_view flag) const {
  auto& flags = slot().flags;
  const auto found = flags.find(flag);
  return found == flags.end() ? nullptr : &found->second;
}

ProgressEntry& Progress::Entry(std::string_view flag) {
  if (ProgressEntry* entry = FindToChange(flag)) return *entry;
  const std::string complaint = Join("the flag \"", flag, "\" is not in the chapter's progress table");
  platform().log().Write(complaint);
  platform().ReportFault(complaint);
  // The new record starts from its defaults and gives the caller something valid to write to.
  // Later calls find it, so the fault is reported once per flag until the state is replaced.
  return slot().flags[std::string(flag)];
}

void Progress::SetEventDone(std::string_view flag) {
  Entry(flag).done = true;
  if (!platform().info().IsPhoneOrTablet()) return;
  const std::string verb = GetObjectPrefix(flag);
  if (verb == "opn") platform().phone().SendUsageEvent(platform::UsageEvent::LocationOpened, GetObjectName(flag));
  if (verb == "get") platform().phone().SendUsageEvent(platform::UsageEvent::ObjectTaken, GetObjectName(flag));
}

// The two marks are independent: finishing a flag does not set its start, so a flag can be done
// without counting as started.
void Progress::SetEventStart(std::string_view flag) { Entry(flag).start = true; }

bool Progress::IsEventDone(std::string_view flag) const {
  const ProgressEntry* entry = Find(flag);
  return entry && entry->done;
}

bool Progress::IsEventStart(std::string_view flag) const {
  const ProgressEntry* entry = Find(flag);
  return entry && entry->start;
}

// Assigns the whole diary, so a member not named here would return to its default.
void Progress::AddPageDiary(int page) { slot().common.diary = {.last_page = page, .current = page}; }

void Progress::CheckPrgRules() const {
  for (const ProgressRule& rule : chapter().progress_names_room()) {
    for (const std::string& needed : rule.prerequisites) {
      if (std::ranges::count(chapter().progress_names(), needed) > 0) continue;
      platform().log().Write(Join("Error: rule ", needed, " does not exist"));
    }
  }
}

}  // namespace common_impl
