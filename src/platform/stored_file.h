#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/value.h"

// The files that the stores keep: JSON, as {"data": ..., "format": 1, "name": ..., "sum": ...}. The name says whose
// file it is, and may be left out. The sum tells whether the file still holds what was written.
namespace platform {

class Platform;

// Whether a file that was read holds what was written.
enum class Integrity {
  Intact,   // its sum agrees
  Unknown,  // it was written before files had sums
  Damaged,  // its sum disagrees, or it has parts that nothing writes
};

struct StoredFile {
  enum class Status { Read, Missing, Unreadable };

  Status status = Status::Missing;
  Value data;
  std::string name;
  Integrity integrity = Integrity::Intact;
};

// A file that is cut short, garbled, absurdly large or deep, or of a newer format, is unreadable. One whose texts hold
// bytes that are no characters is read with each of them as '?', and is Damaged.
StoredFile ReadStoredFile(const std::filesystem::path& file);
// The same, of a file's bytes.
StoredFile ReadStoredText(std::string_view bytes);

// Tells whether a file is still the one that was seen: a rename or a write changes it.
struct FileStamp {
  uint64_t device = 0, inode = 0;
  int64_t size = 0, modified_seconds = 0, modified_nanoseconds = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// Nothing for a file that is not there.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

// What a stored file holds, byte for byte.
std::string StoredText(const Value& data, std::string_view name = {});
// Whatever goes wrong, and whenever the process dies, the path holds the whole old file or the whole new one: the bytes
// go to a new file beside it, which is synced and renamed over the old one, and then the folder is synced. It touches
// nothing but the disk, so any thread may call it.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
// The names that ReplaceFile writes the new file under, in the order in which they are tried: the next serves only
// where something that is not a file of ours, such as a folder, stands at the one before.
std::vector<std::filesystem::path> FreshNames(const std::filesystem::path& file);
// Writes "Could not ACTION FILE: REASON" to the log and posts it as StorageFailed; true when there was no error.
bool ReportedIfFailed(Platform& platform, std::string_view action, const std::filesystem::path& file,
                      std::error_code error);

// The four below post StorageFailed when they fail.

// ReplaceFile with the stored text of the data, on the calling thread.
bool WriteStoredFile(Platform& platform, const std::filesystem::path& file, const Value& data,
                     std::string_view name = {});
// Renames the file to "NAME.damaged-N", with the first number that is free.
bool SetAside(Platform& platform, const std::filesystem::path& file);
// Copies the file, byte for byte, to "NAME.damaged-N" and leaves it where it is, to be replaced; through a link, the
// copy is of the file that it leads to. The copy is whole under that name or not there at all, whenever the process
// dies. What is no plain file of a readable size is set aside instead. A file kept so already is not copied again.
bool KeepCopy(Platform& platform, const std::filesystem::path& file);
bool RemoveStoredFile(Platform& platform, const std::filesystem::path& file);

}  // namespace platform
