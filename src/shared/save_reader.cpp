#include "shared/save_reader.h"

#include <algorithm>

#include "platform/fields.h"
#include "shared/app.h"
#include "shared/profiles.h"

namespace common {

namespace {

constexpr size_t NONE = std::string::npos;

// Whether everything in `part` is in `whole` too, with the same value.
bool Covers(const platform::Value& whole, const platform::Value& part) {
  const auto* part_record = part.As<platform::Value::Record>();
  const auto* whole_record = whole.As<platform::Value::Record>();
  if (!part_record || !whole_record) return whole == part;
  return std::ranges::all_of(*part_record, [whole_record](const auto& entry) {
    const auto found = whole_record->find(entry.first);
    return found != whole_record->end() && Covers(found->second, entry.second);
  });
}

bool HasBegun(const ProgressSlot& slot, const StoryChapter& chapter) {
  return std::ranges::any_of(chapter.flags, [&slot](const std::string& flag) {
    const auto found = slot.flags.find(flag);
    return found != slot.flags.end() && (found->second.done || found->second.start);
  });
}

// False when the story cannot go on at all.
bool PlaceStory(ProgressType type, ProgressSlot& slot, const ProgressSlot& fresh, SaveReading& reading,
                const App& app) {
  std::vector<const StoryChapter*> chapters;
  for (const StoryChapter& chapter : app.stories()) {
    if (chapter.type == type) chapters.push_back(&chapter);
  }
  std::string& chapter = slot.common.chapter;
  if (chapters.empty()) return chapter == fresh.common.chapter || app.HasChapter(chapter);

  size_t saved = NONE, reached = NONE;
  for (size_t i = 0; i < chapters.size(); ++i) {
    if (chapters[i]->level == chapter) saved = i;
    if (HasBegun(slot, *chapters[i])) reached = i;
  }
  // A whole save is the game's own, and may have gone back a chapter by a developer's key.
  const bool behind = !reading.whole && reached != NONE && saved < reached;
  if (saved != NONE && !behind) return true;
  chapter = chapters[reached == NONE ? 0 : reached]->level;
  slot.common.currentroom.clear();  // it may well lie in another chapter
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
    reading.whole = integrity == Integrity::Intact ? Covers(read, saved) : read == saved;
  }
  for (const auto type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
    if (!PlaceStory(type, reading.state.progress[type], fresh.progress[type], reading, app)) return std::nullopt;
  }
  return reading;
}

}  // namespace common
