#pragma once

#include <filesystem>

#include "platform/value.h"

// The files that the stores keep: JSON, as {"format": 1, "data": ...}.
namespace platform {

class Platform;

struct StoredFile {
  enum class Status { Read, Missing, Unreadable };

  Status status = Status::Missing;
  Value data;
};

// A file that is cut short, garbled, absurdly large or deep, or of a newer format, is unreadable.
StoredFile ReadStoredFile(const std::filesystem::path& file);

// The three below post StorageFailed when they fail.

// Whatever goes wrong, and whenever the process dies, the path holds the whole old file or the whole new one.
bool WriteStoredFile(Platform& platform, const std::filesystem::path& file, const Value& data);
// Renames the file to "NAME.damaged-N", with the first number that is free.
bool SetAside(Platform& platform, const std::filesystem::path& file);
bool RemoveStoredFile(Platform& platform, const std::filesystem::path& file);

}  // namespace platform
