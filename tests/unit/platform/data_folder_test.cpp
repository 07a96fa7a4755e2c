#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "platform/display.h"
#include "platform/folder_lock.h"
#include "platform/profile_store.h"
#include "platform/settings_store.h"
#include "unit/platform/services_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = FolderAccess::Status;

// Every file and folder below a folder, with its bytes and its stamp: a write of the same bytes shows too.
using Snapshot = std::map<fs::path, std::pair<std::string, std::optional<FileStamp>>>;

// A run of the game in a child process, which holds what it holds until it is killed.
class ChildRun {
 public:
  explicit ChildRun(const std::function<void()>& hold) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      alarm(20);  // should the test die before it
      close(ready[0]);
      hold();
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    const bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (!held) throw std::runtime_error("the child run died before it held its folders");
  }
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;
  ~ChildRun() { Kill(); }

  // As a crash would end it: nothing of it runs after the signal.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

class DataFolder : public ServicesTest, public Game {
 protected:
  void Start(const LevelRequest&) override {}
  void EndLevel() override {}

  // A run that has stored a profile with a save, and settings.
  void PlayFirstRun() {
    ASSERT_TRUE(platform().profiles().Add("Ann", {std::string("a save")}) && platform().profiles().Flush());
    platform().Launch(*this);
    platform().display().SetGamma(1.25);
    platform().Close();
    Stop();
  }

  Snapshot Files() const {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(Path(""))) {
      files[entry.path()] = {entry.is_regular_file() ? Read(entry.path()) : "(folder)", StampOf(entry.path())};
    }
    return files;
  }
};

// What the game asks of the stores at its close is not stored while another run holds the folders; once that run is
// gone, even by a kill, the folders are this one's.
TEST_F(DataFolder, ASecondRunIsRefusedTheFoldersAndStoresNothing) {
  struct Case {
    const char* name;
    bool other_process;
    std::function<void()> hold;  // what the other run holds
    const char* refused;         // the folder that it is told of
  };
  std::unique_ptr<FolderLock> held_here;
  const std::vector<Case> cases{
      {"another process runs on the same folders", true, [this] { Restart(); }, "data"},
      {"another process holds only the settings' folder", true,
       [&] { held_here = std::make_unique<FolderLock>(Path("config")); }, "config"},
      {"another run in this same process", false, [&] { held_here = std::make_unique<FolderLock>(Path("data")); },
       "data"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    fs::remove_all(Path("data"));
    fs::remove_all(Path("config"));
    PlayFirstRun();

    std::optional<ChildRun> child;
    if (test.other_process) {
      child.emplace(test.hold);
    } else {
      test.hold();
    }
    const Snapshot before = Files();
    Platform& second = Restart();
    EXPECT_EQ(second.folders().status, Status::InUse);
    EXPECT_EQ(second.folders().folder, Path(test.refused));
    EXPECT_EQ(second.settings().values().gamma, 1.25) << "it may still read them";
    second.Launch(*this);
    second.display().SetGamma(0.75);
    second.Close();
    Stop();
    EXPECT_EQ(Files(), before);

    if (child) child->Kill();
    held_here.reset();
    Platform& next = Restart();
    EXPECT_EQ(next.folders().status, Status::Ours);
    next.Launch(*this);
    next.display().SetGamma(0.75);
    next.Close();
    EXPECT_EQ(Restart().settings().values().gamma, 0.75);
    Stop();
  }
}

// Two copies started at once: the one refused the data folder must not meanwhile hold the settings' folder, which the
// other comes to next. A program that the game starts, and that outlives it, holds neither.
TEST_F(DataFolder, TheLockIsHeldByTheRunAloneAndOnlyWhileItLives) {
  std::optional<FolderLock> other(std::in_place, Path("data"));
  ASSERT_EQ(Restart().folders().status, Status::InUse);
  EXPECT_EQ(FolderLock(Path("config")).status(), FolderLock::Status::Held);
  Stop();
  other.reset();

  Restart();
  pid_t child = 0;
  std::array<char*, 3> arguments{const_cast<char*>("sleep"), const_cast<char*>("60"), nullptr};
  ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, arguments.data(), environ), 0);
  Stop();
  const FolderLock data(Path("data")), config(Path("config"));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(data.status(), FolderLock::Status::Held);
  EXPECT_EQ(config.status(), FolderLock::Status::Held);
}

TEST_F(DataFolder, OneThatCannotBeMadeOrWrittenInIsToldOf) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* data;
    const char* shown;  // the folder that the player is told of
    const char* reason;
  };
  const std::vector<Case> cases{
      {"below a file, named by a roundabout path", [this] { Write("file", "not a folder"); }, "./file/../file/saves/",
       "file/saves", "Not a directory"},
      {"where the lock cannot be made", [this] { fs::create_directories(Path("locked")); }, "locked", "locked",
       "Permission denied"},
      {"where nothing can be written, once used", [this] { Write("locked/.lock", ""); }, "locked", "locked",
       "Permission denied"},
  };
  // The rights hold for the owner of every file only once it is some other user.
  const bool rights_hold = geteuid() != 0;
  chmod(Path("").c_str(), 0755);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Stop();
    fs::remove_all(Path("locked"));
    test.prepare();
    chmod(Path("locked").c_str(), 0555);
    if (!rights_hold) {
      ASSERT_EQ(seteuid(65534), 0);
    }
    const FolderAccess access = Restart({}, Path(test.data)).folders();
    if (!rights_hold) {
      ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(access.status, Status::Unusable);
    EXPECT_EQ(access.folder, Path(test.shown));
    EXPECT_EQ(access.reason, test.reason);
    chmod(Path("locked").c_str(), 0755);
  }
}

}  // namespace
}  // namespace platform
