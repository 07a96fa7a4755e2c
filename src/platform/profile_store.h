#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace platform {

class Platform;

struct CurrentProfile {
  enum class Status { Named, NoProfiles, DamagedList };

  Status status = Status::NoProfiles;
  std::string name;  // only when Named
};

// Named player profiles with one save each. Files are numbered, so a name is never part of a path. A file that cannot
// be read is set aside before anything replaces it. A write that fails answers false and is posted as StorageFailed.
class ProfileStore {
 public:
  ProfileStore(Platform& platform, std::filesystem::path folder);

  // In the order of their creation. A damaged list holds nobody, and counts as damaged until a profile is added.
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
  // What Load gave does not make sense to the game: it is treated like any other unreadable file.
  void RejectSave();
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
    bool damaged = false;
    std::optional<Value> state;
    // Of the file while it held `state`, as it was read or written. A save of that same state again writes nothing.
    std::optional<FileStamp> stored;
  };

  static std::optional<FileStamp> StampOf(const std::filesystem::path& file);

  std::filesystem::path FileOf(int number) const;
  bool WriteRoster(const Roster& roster);
  void Adopt(Roster roster);

  Platform& platform_;
  std::filesystem::path folder_;
  Roster roster_;
  bool roster_damaged_ = false;
  Slot slot_;
};

}  // namespace platform
