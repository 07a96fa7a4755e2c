#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

// A file that is cut short, garbled, absurdly large or deep, or of a newer format, is unreadable.
StoredFile ReadStoredFile(const std::filesystem::path& file);
// The same, of a file's bytes.
StoredFile ReadStoredText(std::string_view bytes);

// The four below post StorageFailed when they fail.

// Whatever goes wrong, and whenever the process dies, the path holds the whole old file or the whole new one.
bool WriteStoredFile(Platform& platform, const std::filesystem::path& file, const Value& data,
                     std::string_view name = {});
// Renames the file to "NAME.damaged-N", with the first number that is free.
bool SetAside(Platform& platform, const std::filesystem::path& file);
// Copies the file, byte for byte, to "NAME.damaged-N" and leaves it where it is, to be replaced. What is no plain file
// of a readable size, a link say, is set aside instead. A file kept so already is not copied again.
bool KeepCopy(Platform& platform, const std::filesystem::path& file);
bool RemoveStoredFile(Platform& platform, const std::filesystem::path& file);

}  // namespace platform
