#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// A list of reads (of files, as a rule) done side by side on a few threads of their own, in the order of the list and
// ahead of the thread that takes their results, which may begin taking while the rest are still being read. At most
// `most_ahead` results are held read or being read and not yet taken, so that a long list is not all in memory at once.
// Taking a result that is being read waits for it, and meanwhile reads the next waiting one itself, so that the taker
// never just sits; one whose turn has not come the taker reads itself. What a read threw, Take throws. The read must
// touch nothing but what it is given, as it runs on any of the threads. When this goes, the reads in hand end and the
// results that nobody took are dropped.
template <class Result>
class SideBySide {
 public:
  struct Limits {
    size_t threads = 4;
    size_t most_ahead = std::numeric_limits<size_t>::max();
  };

  SideBySide(size_t count, std::function<Result(size_t index)> read, Limits limits)
      : read_(std::move(read)), entries_(count), most_ahead_(std::max<size_t>(limits.most_ahead, 1)) {
    const size_t threads =
        std::min({limits.threads, count, static_cast<size_t>(std::max(1U, std::thread::hardware_concurrency()))});
    for (size_t made = 0; made < threads; ++made) {
      try {
        threads_.emplace_back([this] { Serve(); });
      } catch (const std::system_error&) {
        break;  // what no thread reads, the taker reads as it comes to it
      }
    }
  }
  SideBySide(const SideBySide&) = delete;
  SideBySide& operator=(const SideBySide&) = delete;

  ~SideBySide() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    threads_.clear();  // joins, once the reads in hand and the results handed back are done
  }

  // The result of the read at that place in the list, once.
  Result Take(size_t index) {
    std::unique_lock lock(mutex_);
    Entry& entry = entries_.at(index);
    if (entry.stage == Stage::Taken) throw std::logic_error("a read's result is taken once");
    while (entry.stage == Stage::Reading) {
      if (const std::optional<size_t> other = NextWaiting(); other && held_ < most_ahead_) {
        ReadEntry(lock, *other);
      } else {
        changed_.wait(lock);
      }
    }
    if (entry.stage == Stage::Waiting) ReadEntry(lock, index);
    --held_;
    entry.stage = Stage::Taken;
    std::optional<Result> result = std::exchange(entry.result, std::nullopt);
    const std::exception_ptr error = std::exchange(entry.error, nullptr);
    lock.unlock();
    changed_.notify_all();
    if (error) std::rethrow_exception(error);
    return std::move(*result);
  }

  // Hands back a result that is done with, to be freed on one of the threads. Without threads it is left to the
  // caller.
  void Discard(Result&& spent) {
    std::unique_lock lock(mutex_);
    if (threads_.empty() || stopping_) return;
    spent_.push_back(std::move(spent));
    lock.unlock();
    changed_.notify_one();
  }

 private:
  enum class Stage { Waiting, Reading, Read, Taken };
  struct Entry {
    Stage stage = Stage::Waiting;
    std::optional<Result> result;
    std::exception_ptr error;
  };

  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] { return stopping_ || !spent_.empty() || (NextWaiting() && held_ < most_ahead_); });
      if (!spent_.empty()) {
        std::optional<Result> spent(std::move(spent_.back()));
        spent_.pop_back();
        lock.unlock();
        spent.reset();
        lock.lock();
        continue;
      }
      if (stopping_) return;
      ReadEntry(lock, *NextWaiting());
    }
  }

  // The first read that nobody has begun, in the list's order.
  std::optional<size_t> NextWaiting() {
    while (first_waiting_ < entries_.size() && entries_[first_waiting_].stage != Stage::Waiting) ++first_waiting_;
    return first_waiting_ < entries_.size() ? std::optional(first_waiting_) : std::nullopt;
  }

  // With the lock held, and given back during the read.
  void ReadEntry(std::unique_lock<std::mutex>& lock, size_t index) {
    Entry& entry = entries_[index];
    entry.stage = Stage::Reading;
    ++held_;
    lock.unlock();
    std::optional<Result> result;
    std::exception_ptr error;
    try {
      result.emplace(read_(index));
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    entry.result = std::move(result);
    entry.error = error;
    entry.stage = Stage::Read;
    changed_.notify_all();
  }

  const std::function<Result(size_t)> read_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Entry> entries_;
  size_t first_waiting_ = 0;
  size_t most_ahead_;
  size_t held_ = 0;  // read or being read, and not yet taken
  std::vector<Result> spent_;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last, so that they start once the rest is made
};

}  // namespace platform
