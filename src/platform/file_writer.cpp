#include "platform/file_writer.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The signals that ask the application to close are left to the game's thread, which closes it; the writer's thread
// inherits this mask and so is never interrupted by them in mid-write.
std::thread StartWithoutClosingSignals(FileWriter* writer, void (FileWriter::*run)()) {
  sigset_t closing, before;
  sigemptyset(&closing);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&closing, signal);
  pthread_sigmask(SIG_BLOCK, &closing, &before);
  std::thread thread(run, writer);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return thread;
}

}  // namespace

FileWriter::FileWriter() : thread_(StartWithoutClosingSignals(this, &FileWriter::Run)) {}

FileWriter::~FileWriter() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  thread_.join();
}

FileWriter::Ticket FileWriter::Put(const fs::path& file, std::shared_ptr<const Value> data, std::string name) {
  Ticket ticket = 0;
  {
    const std::scoped_lock lock(mutex_);
    ticket = ++last_ticket_;
    Record& record = records_[file];
    if (!record.waiting && record.writing == 0) queue_.push_back(file);
    // One that is being written goes back in the queue when its write ends.
    record.waiting = Job{ticket, std::move(data), std::move(name)};
  }
  work_.notify_all();
  return ticket;
}

FileWriter::Progress FileWriter::ProgressOf(const fs::path& file, Ticket ticket) const {
  const std::scoped_lock lock(mutex_);
  const auto found = records_.find(file);
  if (found == records_.end()) return Progress::Replaced;
  const Record& record = found->second;
  if ((record.waiting && record.waiting->ticket == ticket) || record.writing == ticket) return Progress::Waiting;
  // What waits now is later than any finished ticket.
  if (record.finished != ticket || record.waiting) return Progress::Replaced;
  return record.failed ? Progress::Failed : Progress::Written;
}

std::optional<FileStamp> FileWriter::StampAfter(const fs::path& file, Ticket ticket) const {
  const std::scoped_lock lock(mutex_);
  const auto found = records_.find(file);
  if (found == records_.end() || found->second.finished != ticket || found->second.failed) return std::nullopt;
  return found->second.stamp;
}

bool FileWriter::Idle(const fs::path& file) const {
  const auto found = records_.find(file);
  return found == records_.end() || (!found->second.waiting && found->second.writing == 0);
}

bool FileWriter::IdleAll() const {
  return std::ranges::all_of(records_,
                             [](const auto& entry) { return !entry.second.waiting && entry.second.writing == 0; });
}

void FileWriter::Wait(const fs::path& file) {
  std::unique_lock lock(mutex_);
  if (Idle(file)) return;
  ++waiters_;
  work_.notify_all();
  done_.wait(lock, [&] { return Idle(file); });
  --waiters_;
}

void FileWriter::WaitForAll() {
  std::unique_lock lock(mutex_);
  if (IdleAll()) return;
  ++waiters_;
  work_.notify_all();
  done_.wait(lock, [&] { return IdleAll(); });
  --waiters_;
}

void FileWriter::Drop(const fs::path& file) {
  {
    const std::scoped_lock lock(mutex_);
    const auto found = records_.find(file);
    if (found == records_.end()) return;
    if (found->second.waiting) {
      found->second.waiting.reset();
      // Unless it is being written, the file is in the queue, and has to leave it.
      if (found->second.writing == 0) std::erase(queue_, file);
    }
  }
  Wait(file);
}

std::vector<FileWriter::Failure> FileWriter::TakeFailures() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(failures_, {});
}

void FileWriter::Hold(bool held) {
  {
    const std::scoped_lock lock(mutex_);
    held_ = held;
  }
  work_.notify_all();
}

void FileWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    work_.wait(lock, [this] { return stopping_ || (!queue_.empty() && (!held_ || waiters_ > 0)); });
    if (queue_.empty()) return;  // and so stopping, with nothing left to write
    const fs::path file = std::move(queue_.front());
    queue_.pop_front();
    Record& record = records_[file];  // a map's elements stay where they are while others come
    Job job = std::move(*record.waiting);
    record.waiting.reset();
    record.writing = job.ticket;
    lock.unlock();

    const std::error_code error = ReplaceFile(file, StoredText(*job.data, job.name));
    const std::optional<FileStamp> stamp = error ? std::nullopt : StampOf(file);
    job.data.reset();  // the last hold on a replaced state may be this one: it goes here, off the game's thread

    lock.lock();
    record.writing = 0;
    record.finished = job.ticket;
    record.failed = static_cast<bool>(error);
    record.stamp = stamp;
    if (error) failures_.push_back({file, error});
    if (record.waiting) queue_.push_back(file);
    done_.notify_all();
  }
}

}  // namespace platform
