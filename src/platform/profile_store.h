#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_writer.h"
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
// be read, or was not read as it was written, is kept before anything replaces it. The list is written at once, and a
// write of it that fails answers false; saves are written by the platform's FileWriter. Every failure is posted as
// StorageFailed.
class ProfileStore {
 public:
  ProfileStore(Platform& platform, std::filesystem::path folder);
  // Waits for the saves that it has handed over.
  ~ProfileStore();
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  // In the order of their creation. A damaged or missing list, and one that does not name every save in the folder,
  // is made again from the saves, so that every profile with a save can still be chosen; Current() says so until a
  // profile is selected or added. The list is kept before it is replaced.
  std::vector<std::string> List() const;
  CurrentProfile Current() const;
  // All three refuse a name that makes no sense for them. Adding selects only the very first profile; deleting the
  // current one selects the first that remains. The list is written before they answer; deleting drops a save of that
  // profile that is still to be written. Adding writes the profile's first save before the list names it.
  bool Select(std::string_view name);
  bool Add(std::string_view name, const Value& first_save);
  // Once: the profiles that the list named without a save in the folder when it was read, but for those saved or
  // deleted since. Each is saved with the state given, so that it starts afresh, and is not told of again.
  std::vector<std::string> TakeUnsaved(const Value& fresh);
  bool Delete(std::string_view name);

  // The current profile's save; nothing when there is none or it cannot be read. Once Save has been called this is what
  // it was given, whether or not that reached the disk, so that play can go on.
  std::optional<Value> Load();
  // The same, as the store holds it: one object for as long as nothing replaces it; a save that writes nothing keeps
  // it.
  std::shared_ptr<const Value> LoadShared();
  // Of what Load gave: Damaged for a file that is no longer as it was written, and for one that could not be read.
  // Such a file is kept before it is replaced. What Save was given is Intact.
  Integrity LoadedIntegrity() const { return slot_.integrity; }
  // Of what Load gave: the profile that the file says it is of, when that is another one. Such a file is kept before it
  // is replaced.
  const std::string& LoadedOwner() const { return slot_.owner; }
  // What Load gave does not make sense to the game: it is treated like any other unreadable file.
  void RejectSave();
  // The game can use only part of what Load gave: the file is kept before it is replaced, and Load still gives it.
  void KeepBeforeReplacing() { slot_.keep = true; }
  // The state is what Load gives from now on, and is written on the writer's thread. The answer is false when it is
  // known at once that the state cannot be kept: there is no current profile, or the damaged file could not be kept.
  // A write that fails later is posted as StorageFailed once the game's thread hears of it.
  bool Save(Value state);
  // Whether a save of what LoadShared gave, `state`, would write nothing: the file holds it, or will.
  bool HoldsAlready(const std::shared_ptr<const Value>& state) const;
  // Waits until every file handed to the writer is on the disk or has failed, and posts the failures; true when the
  // file holds what Load gives.
  bool Flush();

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

  // What is known of the current profile's save.
  struct Slot {
    bool read = false;
    Integrity integrity = Integrity::Intact;  // of what Load gives
    bool keep = false;                        // a copy of the file is due before it is replaced
    std::string owner;                        // of what Load gives, when it is another profile's
    // Shared with the writer while it is written.
    std::shared_ptr<const Value> state;
    // Of the file while it held `state`, as it was read. A save of that same state again writes nothing.
    std::optional<FileStamp> stored;
    // Of the writing of `state`, when it was handed to the writer.
    FileWriter::Ticket ticket = 0;
  };

  // The file holds the state of the slot, or will once the writer is done.
  bool HoldsState() const;
  FileWriter& writer();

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
  std::vector<std::string> unsaved_;
  Slot slot_;
  FileWriter* writer_ = nullptr;  // the platform's, once this store has used it
};

}  // namespace platform
