#include "desktop/work_lane.h"

#include <sys/resource.h>
#include <unistd.h>

#include <limits>

namespace desktop {
namespace {

constexpr int BACKGROUND_NICENESS = 5;

}  // namespace

WorkLane::WorkLane(int threads, std::function<void()> load, int others_take) : load_(std::move(load)) {
  for (int i = 0; i < threads; ++i) {
    threads_.emplace_back(
        [this, i, others_take] { Serve(i == 0, i == 0 ? std::numeric_limits<int>::max() : others_take); });
  }
}

WorkLane::~WorkLane() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkLane::Post(int priority, std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push({priority, posted_++, std::move(job)});
  }
  changed_.notify_all();  // not every thread takes every job
}

void WorkLane::Offer(int priority, std::function<void()> job) { offered_.emplace_back(priority, std::move(job)); }

void WorkLane::Flush() {
  if (offered_.empty()) return;
  {
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) return;
    for (auto& [priority, job] : offered_) jobs_.push({priority, posted_++, std::move(job)});
  }
  offered_.clear();
  changed_.notify_all();
}

bool WorkLane::idle() {
  Flush();
  const std::lock_guard lock(mutex_);
  return offered_.empty() && loaded_ && jobs_.empty() && busy_ == 0;
}

void WorkLane::Serve(bool first, int most_priority) {
  // The game's thread comes first when the processor is busy: what is rendered here is wanted only a moment later.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BACKGROUND_NICENESS);
  std::unique_lock lock(mutex_);
  if (first) {
    lock.unlock();
    load_();
    lock.lock();
    loaded_ = true;
    changed_.notify_all();
  }
  while (true) {
    changed_.wait(lock,
                  [&] { return ending_ || (loaded_ && !jobs_.empty() && jobs_.top().priority <= most_priority); });
    if (ending_) return;
    // The queue hands out its top only to read; it is taken away right after.
    Job job = std::move(const_cast<Job&>(jobs_.top()));
    jobs_.pop();
    ++busy_;
    lock.unlock();
    job.work();
    job.work = nullptr;  // what it holds goes here, on the worker
    lock.lock();
    --busy_;
  }
}

}  // namespace desktop
