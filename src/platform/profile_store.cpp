#include "platform/profile_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "platform/fields.h"
#include "platform/stored_file.h"

namespace platform {

namespace fs = std::filesystem;

const ProfileStore::Entry* ProfileStore::Roster::Find(std::string_view name) const {
  const auto found = std::ranges::find(profiles, name, &Entry::name);
  return found == profiles.end() ? nullptr : &*found;
}

bool ProfileStore::Roster::Valid() const {
  std::set<int> numbers;
  for (const Entry& entry : profiles) {
    if (entry.name.empty() || Find(entry.name) != &entry) return false;
    if (entry.number < 1 || !numbers.insert(entry.number).second) return false;
  }
  return profiles.empty() ? current.empty() : Find(current) != nullptr;
}

ProfileStore::ProfileStore(Platform& platform, fs::path folder) : platform_(platform), folder_(std::move(folder)) {
  const StoredFile stored = ReadStoredFile(ListFile());
  if (stored.status == StoredFile::Status::Missing) return;
  roster_damaged_ = stored.status != StoredFile::Status::Read || !FromValue(stored.data, roster_) || !roster_.Valid();
  if (roster_damaged_) roster_ = {};
}

std::vector<std::string> ProfileStore::List() const {
  std::vector<std::string> names;
  for (const Entry& entry : roster_.profiles) names.push_back(entry.name);
  return names;
}

CurrentProfile ProfileStore::Current() const {
  if (roster_damaged_) return {CurrentProfile::Status::DamagedList};
  if (roster_.profiles.empty()) return {CurrentProfile::Status::NoProfiles};
  return {CurrentProfile::Status::Named, roster_.current};
}

bool ProfileStore::Select(std::string_view name) {
  if (!roster_.Find(name)) return false;
  if (name == roster_.current) return true;
  // The choice holds for this run even if it cannot be stored: the next save must not go to the previous player.
  roster_.current = name;
  slot_ = {};
  return WriteRoster(roster_);
}

bool ProfileStore::Add(std::string_view name) {
  if (name.empty() || roster_.Find(name)) return false;
  // A save that a damaged list has lost track of keeps its file.
  const auto taken = [this](int number) {
    std::error_code error;
    return std::ranges::count(roster_.profiles, number, &Entry::number) > 0 || fs::exists(FileOf(number), error);
  };
  int number = 1;
  while (taken(number)) ++number;

  Roster roster = roster_;
  roster.profiles.push_back({std::string(name), number});
  if (roster.current.empty()) roster.current = name;
  if (!WriteRoster(roster)) return false;
  Adopt(std::move(roster));
  return true;
}

bool ProfileStore::Delete(std::string_view name) {
  const Entry* entry = roster_.Find(name);
  if (!entry) return false;
  const fs::path file = FileOf(entry->number);

  Roster roster = roster_;
  std::erase_if(roster.profiles, [name](const Entry& other) { return other.name == name; });
  if (roster.current == name) roster.current = roster.profiles.empty() ? "" : roster.profiles.front().name;
  if (!WriteRoster(roster)) return false;
  Adopt(std::move(roster));
  RemoveStoredFile(platform_, file);  // the profile is gone either way
  return true;
}

std::optional<Value> ProfileStore::Load() {
  if (!slot_.read && !roster_.current.empty()) {
    StoredFile stored = ReadStoredFile(SaveFile());
    slot_ = {.read = true, .damaged = stored.status == StoredFile::Status::Unreadable};
    if (stored.status == StoredFile::Status::Read) {
      slot_.state = std::move(stored.data);
      slot_.stored = StampOf(SaveFile());
    }
  }
  return slot_.state;
}

void ProfileStore::RejectSave() { slot_ = {.read = true, .damaged = true}; }

// The game saves at every room switch and at every level's end and start, often with nothing changed since the last
// time; each write waits for the disk. A file that nobody has touched since it held the same state is left as it is.
bool ProfileStore::Save(Value state) {
  if (roster_.current.empty()) return false;
  if (!slot_.read) Load();
  if (!slot_.damaged && slot_.stored && slot_.state == state && StampOf(SaveFile()) == slot_.stored) return true;
  slot_.state = std::move(state);
  slot_.stored.reset();
  if (slot_.damaged && !SetAside(platform_, SaveFile())) return false;
  slot_.damaged = false;
  if (!WriteStoredFile(platform_, SaveFile(), *slot_.state)) return false;
  slot_.stored = StampOf(SaveFile());
  return true;
}

std::optional<ProfileStore::FileStamp> ProfileStore::StampOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{.device = status.st_dev,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .modified_seconds = status.st_mtim.tv_sec,
                   .modified_nanoseconds = status.st_mtim.tv_nsec};
}

fs::path ProfileStore::SaveFile() const {
  const Entry* entry = roster_.Find(roster_.current);
  return entry ? FileOf(entry->number) : fs::path();
}

fs::path ProfileStore::ListFile() const { return folder_ / "profiles.json"; }

fs::path ProfileStore::FileOf(int number) const { return folder_ / ("profile_" + std::to_string(number) + ".json"); }

bool ProfileStore::WriteRoster(const Roster& roster) {
  if (roster_damaged_ && !SetAside(platform_, ListFile())) return false;
  roster_damaged_ = false;
  return WriteStoredFile(platform_, ListFile(), ToValue(roster));
}

void ProfileStore::Adopt(Roster roster) {
  if (roster.current != roster_.current) slot_ = {};
  roster_ = std::move(roster);
}

}  // namespace platform
