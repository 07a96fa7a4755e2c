#include "platform/profile_store.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "platform/fields.h"
#include "platform/platform.h"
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
  // A sum tells only that the file is as it was written, not that it is this folder's list: another stored file put
  // in its place has a sum too, and so has a list from before a save was added.
  const bool a_list = stored.status == StoredFile::Status::Read && stored.integrity != Integrity::Damaged &&
                      stored.name.empty() && FromValue(stored.data, roster_) && roster_.Valid() &&
                      ToValue(roster_) == stored.data;
  const auto unsaved = [this](const Entry& entry) {
    std::error_code error;
    return !fs::exists(FileOf(entry.number), error);
  };
  if (a_list && ListsEverySave()) {
    for (const Entry& entry : roster_.profiles) {
      if (unsaved(entry)) unsaved_.push_back(entry.name);
    }
    return;
  }
  const Roster listed = a_list ? std::move(roster_) : Roster{};
  roster_ = {};
  // Without a list or a save this is the first run.
  if (stored.status == StoredFile::Status::Missing && SaveNumbers().empty()) return;
  roster_damaged_ = stored.status != StoredFile::Status::Missing;
  roster_stored_ = false;
  roster_report_due_ = true;
  roster_ = Rebuild(stored.data);
  // A sound list that misses a save still knows of its profiles that have none.
  for (const Entry& entry : listed.profiles) {
    if (!unsaved(entry) || roster_.Find(entry.name)) continue;
    roster_.profiles.push_back(entry);
    unsaved_.push_back(entry.name);
  }
  if (roster_.current.empty() && !roster_.profiles.empty()) roster_.current = roster_.profiles.front().name;
}

ProfileStore::~ProfileStore() {
  if (writer_) writer_->WaitForAll();
}

bool ProfileStore::ListsEverySave() const {
  return std::ranges::all_of(
      SaveNumbers(), [this](int number) { return std::ranges::count(roster_.profiles, number, &Entry::number) > 0; });
}

std::vector<int> ProfileStore::SaveNumbers() const {
  std::vector<int> numbers;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    const std::string file = entry.path().filename().string();
    constexpr std::string_view PREFIX = "profile_", SUFFIX = ".json";
    if (!file.starts_with(PREFIX) || !file.ends_with(SUFFIX)) continue;
    const std::string_view digits =
        std::string_view(file).substr(PREFIX.size(), file.size() - PREFIX.size() - SUFFIX.size());
    int number = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (failure == std::errc() && end == digits.data() + digits.size() && number > 0 &&
        std::to_string(number) == digits) {
      numbers.push_back(number);
    }
  }
  std::ranges::sort(numbers);
  return numbers;
}

// Each save keeps the name of its profile, and what can still be read of the damaged list fills in for older saves;
// the rest are named after their number. The list's current profile stays current, or else the one saved last.
ProfileStore::Roster ProfileStore::Rebuild(const Value& damaged_list) const {
  constexpr size_t LONGEST_NAME = 40;       // a name typed in the game is far shorter
  std::map<int, std::string> listed_names;  // what the damaged list calls the saves
  std::vector<int> listed_order;
  std::string listed_current;
  if (const auto* list = damaged_list.As<Value::Record>()) {
    if (const auto found = list->find("current"); found != list->end() && found->second.As<std::string>()) {
      listed_current = *found->second.As<std::string>();
    }
    const auto found = list->find("profiles");
    const auto* entries = found == list->end() ? nullptr : found->second.As<Value::List>();
    for (const Value& element : entries ? *entries : Value::List{}) {
      Entry entry;
      if (FromValue(element, entry) && entry.number > 0 && !listed_names.contains(entry.number)) {
        listed_names[entry.number] = entry.name;
        listed_order.push_back(entry.number);
      }
    }
  }

  std::vector<int> numbers = SaveNumbers();
  std::ranges::stable_sort(numbers, {}, [&](int number) {
    const auto at = std::ranges::find(listed_order, number);
    return at == listed_order.end() ? listed_order.size() : static_cast<size_t>(at - listed_order.begin());
  });

  Roster roster;
  const auto usable = [&](const std::string& name) {
    return !name.empty() && name.size() <= LONGEST_NAME && !roster.Find(name);
  };
  std::optional<fs::file_time_type> latest;
  for (const int number : numbers) {
    std::string name = ReadStoredFile(FileOf(number)).name;
    if (!usable(name)) name = listed_names.contains(number) ? listed_names[number] : "";
    for (int suffix = 1; !usable(name); ++suffix) {
      name = "Player " + std::to_string(number) + (suffix == 1 ? "" : " (" + std::to_string(suffix) + ")");
    }
    roster.profiles.push_back({name, number});

    std::error_code error;
    const fs::file_time_type modified = fs::last_write_time(FileOf(number), error);
    if (!error && (!latest || modified > *latest)) {
      latest = modified;
      roster.current = name;
    }
  }
  if (roster.current.empty() && !roster.profiles.empty()) roster.current = roster.profiles.front().name;
  for (const int number : listed_order) {
    const auto kept = std::ranges::find(roster.profiles, number, &Entry::number);
    if (listed_names[number] != listed_current || kept == roster.profiles.end()) continue;
    roster.current = kept->name;
    break;
  }
  return roster;
}

std::vector<std::string> ProfileStore::List() const {
  std::vector<std::string> names;
  for (const Entry& entry : roster_.profiles) names.push_back(entry.name);
  return names;
}

CurrentProfile ProfileStore::Current() const {
  if (roster_report_due_) return {CurrentProfile::Status::DamagedList, roster_.current};
  if (roster_.profiles.empty()) return {CurrentProfile::Status::NoProfiles};
  return {CurrentProfile::Status::Named, roster_.current};
}

bool ProfileStore::Select(std::string_view name) {
  if (!roster_.Find(name)) return false;
  roster_report_due_ = false;
  if (name == roster_.current && roster_stored_) return true;
  // The choice holds for this run even if it cannot be stored: the next save must not go to the previous player.
  if (name != roster_.current) slot_ = {};
  roster_.current = name;
  return WriteRoster(roster_);
}

bool ProfileStore::Add(std::string_view name, const Value& first_save) {
  if (name.empty() || roster_.Find(name)) return false;
  // A save that a damaged list has lost track of keeps its file.
  const auto taken = [this](int number) {
    std::error_code error;
    return std::ranges::count(roster_.profiles, number, &Entry::number) > 0 || fs::exists(FileOf(number), error);
  };
  int number = 1;
  while (taken(number)) ++number;

  // The save comes first: a list never names a profile without one, unless the save was lost. A run that dies in
  // between leaves a save that the next run's list check adds back.
  if (!WriteStoredFile(platform_, FileOf(number), first_save, name)) return false;
  Roster roster = roster_;
  roster.profiles.push_back({std::string(name), number});
  if (roster.current.empty()) roster.current = name;
  roster_report_due_ = false;
  if (!WriteRoster(roster)) {
    std::error_code ignored;
    fs::remove(FileOf(number), ignored);  // the failure is told already
    return false;
  }
  Adopt(std::move(roster));
  return true;
}

bool ProfileStore::Delete(std::string_view name) {
  const Entry* entry = roster_.Find(name);
  if (!entry) return false;
  const fs::path file = FileOf(entry->number);

  roster_report_due_ = false;
  std::erase(unsaved_, name);
  Roster roster = roster_;
  std::erase_if(roster.profiles, [name](const Entry& other) { return other.name == name; });
  if (roster.current == name) roster.current = roster.profiles.empty() ? "" : roster.profiles.front().name;
  if (!WriteRoster(roster)) return false;
  Adopt(std::move(roster));
  // A save of it that waits would bring the file back.
  writer().Drop(file);
  RemoveStoredFile(platform_, file);  // the profile is gone either way
  return true;
}

std::vector<std::string> ProfileStore::TakeUnsaved(const Value& fresh) {
  std::vector<std::string> unsaved = std::exchange(unsaved_, {});
  for (const std::string& name : unsaved) {
    if (name == roster_.current) continue;  // its own save is the game's to write
    WriteStoredFile(platform_, FileOf(roster_.Find(name)->number), fresh, name);
  }
  return unsaved;
}

std::optional<Value> ProfileStore::Load() {
  if (const std::shared_ptr<const Value> state = LoadShared()) return *state;
  return std::nullopt;
}

std::shared_ptr<const Value> ProfileStore::LoadShared() {
  if (!slot_.read && !roster_.current.empty()) {
    // An earlier choice of this profile may have left a save of it to be written.
    writer().Wait(SaveFile());
    StoredFile stored = ReadStoredFile(SaveFile());
    const bool damaged = stored.status == StoredFile::Status::Unreadable || stored.integrity == Integrity::Damaged;
    slot_ = {.read = true, .integrity = damaged ? Integrity::Damaged : stored.integrity, .keep = damaged};
    if (stored.status == StoredFile::Status::Read) {
      // A save that says it is another profile's is that one's, copied or linked here; damaged, the name may be the
      // damage.
      if (!damaged && !stored.name.empty() && stored.name != ReadStoredText(StoredText({}, roster_.current)).name) {
        slot_.owner = std::move(stored.name);
        slot_.keep = true;
      }
      slot_.state = std::make_shared<const Value>(std::move(stored.data));
      slot_.stored = StampOf(SaveFile());
    }
  }
  return slot_.state;
}

void ProfileStore::RejectSave() { slot_ = {.read = true, .integrity = Integrity::Damaged, .keep = true}; }

// The game saves at every room switch and at every level's end and start, often with nothing changed since the last
// time. A file that nobody has touched since it held the same state is left as it is, and so is one that is still to
// be written with it.
bool ProfileStore::Save(Value state) {
  if (roster_.current.empty()) return false;
  if (!slot_.read) LoadShared();
  if (!slot_.keep && slot_.state && *slot_.state == state && HoldsState()) return true;
  slot_.state = std::make_shared<const Value>(std::move(state));
  slot_.integrity = Integrity::Intact;  // what Load gives is the game's own from now on
  slot_.owner.clear();
  slot_.stored.reset();
  slot_.ticket = 0;
  if (slot_.keep) {
    // The copy has to be of the file as it was read, not of a save that this run is still writing.
    writer().Wait(SaveFile());
    if (!KeepCopy(platform_, SaveFile())) return false;
  }
  slot_.keep = false;
  std::erase(unsaved_, roster_.current);
  slot_.ticket = writer().Put(SaveFile(), slot_.state, roster_.current);
  return true;
}

bool ProfileStore::HoldsAlready(const std::shared_ptr<const Value>& state) const {
  return !roster_.current.empty() && !slot_.keep && state && slot_.state == state && HoldsState();
}

bool ProfileStore::HoldsState() const {
  const fs::path file = SaveFile();
  if (slot_.ticket == 0) return slot_.stored && StampOf(file) == slot_.stored;
  switch (writer_->ProgressOf(file, slot_.ticket)) {
    case FileWriter::Progress::Waiting:
      return true;
    case FileWriter::Progress::Written: {
      const std::optional<FileStamp> written = writer_->StampAfter(file, slot_.ticket);
      return written && StampOf(file) == written;
    }
    case FileWriter::Progress::Failed:
    case FileWriter::Progress::Replaced:
      return false;
  }
  return false;
}

bool ProfileStore::Flush() {
  platform_.FinishWrites();
  return !slot_.state || HoldsState();
}

FileWriter& ProfileStore::writer() {
  if (!writer_) writer_ = &platform_.writer();
  return *writer_;
}

fs::path ProfileStore::SaveFile() const {
  const Entry* entry = roster_.Find(roster_.current);
  return entry ? FileOf(entry->number) : fs::path();
}

fs::path ProfileStore::ListFile() const { return folder_ / "profiles.json"; }

fs::path ProfileStore::FileOf(int number) const { return folder_ / ("profile_" + std::to_string(number) + ".json"); }

bool ProfileStore::WriteRoster(const Roster& roster) {
  if (roster_damaged_ && !KeepCopy(platform_, ListFile())) return false;
  roster_damaged_ = false;
  if (!WriteStoredFile(platform_, ListFile(), ToValue(roster))) return false;
  roster_stored_ = true;
  return true;
}

void ProfileStore::Adopt(Roster roster) {
  if (roster.current != roster_.current) slot_ = {};
  roster_ = std::move(roster);
}

}  // namespace platform
