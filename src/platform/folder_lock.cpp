#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string Message(int error) { return std::generic_category().message(error); }

}  // namespace

fs::path FolderLock::FileIn(const fs::path& folder) { return folder / ".lock"; }

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    status_ = Status::Unusable;
    reason_ = error.message();
    return;
  }
  // Not inherited by the programs that the game starts, which could outlive it. A link in its place is not followed.
  descriptor_ = open(FileIn(folder).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor_ < 0) {
    status_ = Status::Unusable;
    reason_ = Message(errno);
    return;
  }
  // A lock of the open file, not of the process: a second open of it in this same process is refused too.
  int locked = 0;
  do {
    locked = flock(descriptor_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0 && errno == EWOULDBLOCK) {
    status_ = Status::InUse;
    return;
  }
  // Where the file system cannot lock at all, the folder is used as it would be without the lock. A folder on a disk
  // that is mounted read-only can still be locked.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
    status_ = Status::Unusable;
    reason_ = Message(errno);
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
