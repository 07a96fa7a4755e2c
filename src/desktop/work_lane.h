#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <utility>
#include <vector>

namespace desktop {

// Threads that do the work of one kind, the most urgent first, each job once its lane has loaded.
class WorkLane {
 public:
  // `load` runs first, on the first thread; the others wait for it. The first thread takes any job, and the others
  // only those of a priority up to `others_take`.
  WorkLane(int threads, std::function<void()> load, int others_take = 0);
  ~WorkLane();  // lets the jobs that have begun finish, and drops the rest

  // Lower priorities go first; equal ones in the order posted.
  void Post(int priority, std::function<void()> job);
  // The same for the game's thread alone, which never waits for a worker: the jobs offered are handed over by the
  // next flush that finds the queue free.
  void Offer(int priority, std::function<void()> job);
  void Flush();
  // Whether nothing is offered, queued or being done. On the game's thread.
  bool idle();

 private:
  struct Job {
    int priority;
    uint64_t order;
    std::function<void()> work;
    bool operator<(const Job& other) const {  // for a queue whose top is the first to do
      return priority != other.priority ? priority > other.priority : order > other.order;
    }
  };

  void Serve(bool first, int most_priority);

  std::function<void()> load_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::priority_queue<Job> jobs_;
  std::vector<std::pair<int, std::function<void()>>> offered_;  // by the game's thread, not yet queued
  uint64_t posted_ = 0;
  int busy_ = 0;
  bool loaded_ = false;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace desktop
