#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/stored_file.h"
#include "platform/value.h"

namespace platform {

// Writes stored files on a thread of its own, so that the game's thread never waits for the disk to sync. Each file is
// replaced whole, as ReplaceFile does. What is handed over for a file replaces whatever still waits for it, so only the
// newest is written; a file that is being written meanwhile is written again once that write has ended. Files are
// written in the order in which they were first handed over.
//
// The writer touches nothing of the platform: failures are kept for the game's thread to take and report.
class FileWriter {
 public:
  // Numbers what is handed over, from 1, across all files.
  using Ticket = uint64_t;
  enum class Progress {
    Waiting,   // to be written, or being written
    Written,   // the file holds it
    Failed,    // it could not be written
    Replaced,  // something later for the same file took its place, or it was dropped
  };
  struct Failure {
    std::filesystem::path file;
    std::error_code error;
  };

  FileWriter();
  // Writes whatever still waits.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // The data is turned into the file's text on the writer's thread, so it must not change once it is handed over.
  Ticket Put(const std::filesystem::path& file, std::shared_ptr<const Value> data, std::string name = {});
  Progress ProgressOf(const std::filesystem::path& file, Ticket ticket) const;
  // Of the file as the writing of that ticket left it; nothing unless the ticket was Written.
  std::optional<FileStamp> StampAfter(const std::filesystem::path& file, Ticket ticket) const;

  // Until nothing waits for the file, or for any file. Waiting lifts a hold for as long as it lasts.
  void Wait(const std::filesystem::path& file);
  void WaitForAll();
  // Forgets what still waits for the file, and waits for a write of it that is under way.
  void Drop(const std::filesystem::path& file);

  // The failures since the last call, in the order in which they happened.
  std::vector<Failure> TakeFailures();

  // While held, no new write begins, as if the disk were very slow; one under way ends. For tests.
  void Hold(bool held);

 private:
  struct Job {
    Ticket ticket = 0;
    std::shared_ptr<const Value> data;
    std::string name;
  };
  struct Record {
    std::optional<Job> waiting;
    Ticket writing = 0;
    Ticket finished = 0;
    bool failed = false;
    std::optional<FileStamp> stamp;  // after the finished ticket was written
  };

  void Run();
  bool Idle(const std::filesystem::path& file) const;
  bool IdleAll() const;

  mutable std::mutex mutex_;
  std::condition_variable work_;  // something to write, a wait begun, or the end
  std::condition_variable done_;  // a write has ended
  std::map<std::filesystem::path, Record> records_;
  std::deque<std::filesystem::path> queue_;  // of files whose record has a job waiting
  std::vector<Failure> failures_;
  Ticket last_ticket_ = 0;
  int waiters_ = 0;
  bool held_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last, so that it starts once the rest is made
};

}  // namespace platform
