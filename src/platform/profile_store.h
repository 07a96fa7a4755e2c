#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stored_file.h"
#include "platform/value.h"

namespace platform {

class Platform;

struct CurrentProfile {
  enum class Status { Named, NoProfiles, DamagedList };

  Status status = Status::NoProfiles;
  // Named: the current profile. DamagedList: the one that the list made again makes current, if it holds any; nothing
  // is saved for it until it is selected.
  std::string name;
};

// Named player profiles with one save each. Files are numbered, so a name is never part of a path. A file that cannot
// be read, or was not read as it was written, is kept before anything replaces it. A write that fails answers false
// and is posted as StorageFailed.
class ProfileStore {
 public:
  ProfileStore(Platform& platform, std::filesystem::path folder);

  // In the order of their creation. A damaged or missing list is made again from the saves in the folder, so that
  // every profile with a save can still be chosen; Current() says so until a profile is selected or added.
  std::vector<std::string> List() const;
  CurrentProfile Current() const;
  // All three refuse a name that makes no sense for them. Adding selects only the very first profile; deleting the
  // current one selects the first that remains.
  bool Select(std::string_view name);
  bool Add(std::string_view name);
  bool Delete(std::string_view name);

  // The current profile's save; nothing when there is none or it cannot be read. Once Save has been called this is what
  // it was given, whether or not that reached the disk, so that play can go on.
  std::optional<Value> Load();
  // Of what Load gave: Damaged for a file that is no longer as it was written, and for one that could not be read.
  // Such a file is kept before it is replaced. What Save was given is Intact.
  Integrity LoadedIntegrity() const { return slot_.integrity; }
  // What Load gave does not make sense to the game: it is treated like any other unreadable file.
  void RejectSave();
  // The game can use only part of what Load gave: the file is kept before it is replaced, and Load still gives it.
  void KeepBeforeReplacing() { slot_.keep = true; }
  bool Save(Value state);

  // Empty without a current profile.
  std::filesystem::path SaveFile() const;
  std::filesystem::path ListFile() const;

 private:
  struct Entry {
    std::string name;
    int number = 0;

    void Fields(auto& field) {
      field("name", name);
      field("number", number);
    }
  };

  struct Roster {
    std::vector<Entry> profiles;
    std::string current;

    const Entry* Find(std::string_view name) const;
    bool Valid() const;
    void Fields(auto& field) {
      field("profiles", profiles);
      field("current", current);
    }
  };

  // Tells whether a file is still the one that was seen: a rename or a write changes it.
  struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modified_seconds = 0, modified_nanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
  };

  // What is known of the current profile's save.
  struct Slot {
    bool read = false;
    Integrity integrity = Integrity::Intact;  // of what Load gives
    bool keep = false;                        // a copy of the file is due before it is replaced
    std::optional<Value> state;
    // Of the file while it held `state`, as it was read or written. A save of that same state again writes nothing.
    std::optional<FileStamp> stored;
  };

  static std::optional<FileStamp> StampOf(const std::filesystem::path& file);

  std::filesystem::path FileOf(int number) const;
  // The numbers of the saves in the folder, in ascending order.
  std::vector<int> SaveNumbers() const;
  bool ListsEverySave() const;
  Roster Rebuild(const Value& damaged_list) const;
  bool WriteRoster(const Roster& roster);
  void Adopt(Roster roster);

  Platform& platform_;
  std::filesystem::path folder_;
  Roster roster_;
  bool roster_damaged_ = false;  // its file is kept before it is replaced
  bool roster_stored_ = true;    // the file holds roster_
  bool roster_report_due_ = false;
  Slot slot_;
};

}  // namespace platform
