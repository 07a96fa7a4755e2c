#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Keeps a folder for one run alone while it lives: it makes the folder if need be, and holds an advisory lock on an
// empty file in it. The system lets the lock go when the process ends, however it ends, so a crash never leaves the
// folder taken. Another run, in this process or any other, is refused it meanwhile. The lock file is made once and
// never written.
class FolderLock {
 public:
  enum class Status {
    Held,
    InUse,     // another run holds it
    Unusable,  // it cannot be made, or nothing can be written in it
  };

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Status status() const { return status_; }
  // Why it is Unusable.
  const std::string& reason() const { return reason_; }

  static std::filesystem::path FileIn(const std::filesystem::path& folder);

 private:
  int descriptor_ = -1;
  Status status_ = Status::Held;
  std::string reason_;
};

}  // namespace platform
