#include "shared/save_reader.h"

#include <algorithm>

#include "platform/fields.h"
#include "shared/app.h"
#include "shared/profiles.h"

namespace common {

namespace {

constexpr size_t NONE = std::string::npos;

// Whether everything in `part` is in `whole` too, with the same value. `equal` is cleared unless `whole` holds nothing
// more, so that the two are equal.
bool Covers(const platform::Value& whole, const platform::Value& part, bool& equal) {
  const auto* part_record = part.As<platform::Value::Record>();
  const auto* whole_record = whole.As<platform::Value::Record>();
  if (!part_record || !whole_record) return whole == part;
  if (whole_record->size() != part_record->size()) equal = false;
  return std::ranges::all_of(*part_record, [whole_record, &equal](const auto& entry) {
    const auto found = whole_record->find(entry.first);
    return found != whole_record->end() && Covers(found->second, entry.second, equal);
  });
}

bool HasBegun(const ProgressSlot& slot, const std::string& flag) {
  const auto found = slot.flags.find(flag);
  return found != slot.flags.end() && (found->second.done || found->second.start);
}

bool IsDone(const ProgressSlot& slot, const std::string& flag) {
  const auto found = slot.flags.find(flag);
  return found != slot.flags.end() && found->second.done;
}

bool HasBegun(const ProgressSlot& slot, const StoryChapter& chapter) {
  return std::ranges::any_of(chapter.flags, [&slot](const StoryFlag& flag) { return HasBegun(slot, flag.name); });
}

// A flag that was begun had what it needs done first. The rebuilding of a save relies on it: a place that a later
// flag has cleared away cannot take the action of an earlier one again.
void CompleteWhatWasNeeded(ProgressType type, ProgressSlot& slot, const App& app) {
  for (bool changed = true; changed;) {
    changed = false;
    for (const StoryChapter& chapter : app.stories()) {
      if (chapter.type != type) continue;
      for (const StoryFlag& flag : chapter.flags) {
        if (!HasBegun(slot, flag.name)) continue;
        for (const std::string& need : flag.needs) {
          ProgressEntry& entry = slot.flags[need];
          changed = changed || !entry.done;
          entry.done = true;
        }
      }
    }
  }
}

// The game begins no flag before what it needs is done. A file without a sum that says otherwise has lost entries.
bool HasWhatWasNeeded(ProgressType type, const ProgressSlot& slot, const App& app) {
  return std::ranges::all_of(app.stories(), [&](const StoryChapter& chapter) {
    return chapter.type != type || std::ranges::all_of(chapter.flags, [&](const StoryFlag& flag) {
             return !HasBegun(slot, flag.name) ||
                    std::ranges::all_of(flag.needs, [&](const std::string& need) { return IsDone(slot, need); });
           });
  });
}

// The chapter that the save names for the story, if it names one: a default would not do for a lost one.
const std::string* SavedChapter(const platform::Value& saved, ProgressType type) {
  const platform::Value* at = &saved;
  for (const std::string_view step : {std::string_view("progress"), platform::NameOf(type), std::string_view("common"),
                                      std::string_view("chapter")}) {
    const auto* record = at->As<platform::Value::Record>();
    if (!record) return nullptr;
    const auto found = record->find(step);
    if (found == record->end()) return nullptr;
    at = &found->second;
  }
  return at->As<std::string>();
}

// False when the story cannot go on at all.
bool PlaceStory(ProgressType type, const platform::Value& saved, platform::Integrity integrity, ProgressSlot& slot,
                const ProgressSlot& fresh, SaveReading& reading, const App& app) {
  std::vector<const StoryChapter*> chapters;
  for (const StoryChapter& chapter : app.stories()) {
    if (chapter.type == type) chapters.push_back(&chapter);
  }
  std::string& chapter = slot.common.chapter;
  if (chapters.empty()) return chapter == fresh.common.chapter || app.HasChapter(chapter);

  const std::string* named = SavedChapter(saved, type);
  size_t at = NONE, reached = NONE;
  for (size_t i = 0; i < chapters.size(); ++i) {
    if (named && chapters[i]->level == *named) at = i;
    if (HasBegun(slot, *chapters[i])) reached = i;
  }
  // A whole save with its sum is the game's own, and may have gone back a chapter by a developer's key. Any other goes
  // on where its flags are, or in the next chapter once the last step of theirs has been done: the handing over saves
  // before the next chapter has begun anything. Without a flag begun, the chapter is all that is left to go by. A file
  // from before the sums has nothing to vouch for its chapter: one changed letter would send it back into a chapter
  // whose places its later flags have cleared away.
  const bool behind = reached != NONE && at < reached;
  const bool handed_over = reached != NONE && at == reached + 1 && IsDone(slot, chapters[reached]->flags.back().name);
  const bool ahead = reached != NONE && at != NONE && at > reached && !handed_over;
  const bool vouched = reading.whole && integrity == platform::Integrity::Intact;
  if (at != NONE && (vouched || (!behind && !ahead))) return true;
  // The chapter's load goes on in the resume room only when the room is one of the chapter's own.
  chapter = chapters[reached == NONE ? 0 : reached]->level;
  reading.whole = false;
  return true;
}

}  // namespace

std::optional<SaveReading> ReadSave(const platform::Value& saved, platform::Integrity integrity, const App& app) {
  using platform::Integrity;
  if (!saved.As<platform::Value::Record>()) return std::nullopt;
  const ProfileState fresh = NewProfileState();
  SaveReading reading{.state = fresh};
  platform::ReadWhatFits(saved, reading.state);
  if (integrity == Integrity::Damaged) {
    reading.whole = false;
  } else {
    const platform::Value read = platform::ToValue(reading.state);
    bool equal = true;
    reading.whole = integrity == Integrity::Intact ? Covers(read, saved, equal) : read == saved;
    reading.exact = reading.whole && equal;
  }
  for (const auto type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
    if (integrity == Integrity::Unknown && !HasWhatWasNeeded(type, reading.state.progress[type], app)) {
      reading.whole = false;
    }
  }
  for (const auto type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
    if (!PlaceStory(type, saved, integrity, reading.state.progress[type], fresh.progress[type], reading, app)) {
      return std::nullopt;
    }
  }
  if (!reading.whole) {
    reading.exact = false;
    for (const auto type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
      CompleteWhatWasNeeded(type, reading.state.progress[type], app);
    }
  }
  return reading;
}

std::optional<SaveReading> SaveReader::Read(const std::shared_ptr<const platform::Value>& saved,
                                            platform::Integrity integrity, const App& app) {
  if (reading_ && integrity == integrity_ && saved_.lock() == saved) return reading_;
  std::optional<SaveReading> reading = ReadSave(*saved, integrity, app);
  // What cannot be read is rejected, and the store gives it no more.
  if (reading) {
    saved_ = saved;
    integrity_ = integrity;
    reading_ = reading;
  } else {
    saved_.reset();
    reading_.reset();
  }
  return reading;
}

}  // namespace common
