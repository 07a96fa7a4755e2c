#include "desktop/canvas_crew.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

// More threads than this gain little, as the frame's memory can be written no faster. The sound's workers and the
// game's own thread keep some of the processor.
constexpr int MOST_THREADS = 8;
constexpr int CORES_LEFT = 2;

}  // namespace

CanvasCrew::CanvasCrew(int threads) {
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { Help(); });
}

CanvasCrew::~CanvasCrew() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  begun_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

int CanvasCrew::Fitting() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - CORES_LEFT, 1, MOST_THREADS);
}

void CanvasCrew::Share(int parts, const std::function<void(int)>& work) {
  if (helpers_.empty() || parts <= 1) {
    for (int part = 0; part < parts; ++part) work(part);
    return;
  }
  const auto count = static_cast<uint32_t>(parts);
  uint32_t round = 0;
  {
    const std::scoped_lock lock(mutex_);
    round = ++round_;
    work_ = &work;
    parts_ = count;
    finished_ = 0;
    next_ = uint64_t{round} << 32;
  }
  begun_.notify_all();
  TakeParts(round, work, count);
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [&] { return finished_ == count; });
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void CanvasCrew::Help() {
  uint32_t seen = 0;
  for (;;) {
    const std::function<void(int)>* work = nullptr;
    uint32_t parts = 0;
    {
      std::unique_lock lock(mutex_);
      begun_.wait(lock, [&] { return closing_ || (round_ != seen && work_); });
      if (closing_) return;
      seen = round_;
      work = work_;
      parts = parts_;
    }
    TakeParts(seen, *work, parts);
  }
}

void CanvasCrew::TakeParts(uint32_t round, const std::function<void(int)>& work, uint32_t parts) {
  const uint64_t first = uint64_t{round} << 32, end = first + parts;
  for (uint64_t next = next_.load(); next >= first && next < end;) {
    if (!next_.compare_exchange_weak(next, next + 1)) continue;
    uint32_t done = 1;
    try {
      work(static_cast<int>(next - first));
    } catch (...) {
      const std::scoped_lock lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      // The parts not yet taken are left out, and count as finished.
      const uint64_t untaken = next_.exchange(end);
      if (untaken < end) done += static_cast<uint32_t>(end - untaken);
    }
    if (finished_.fetch_add(done) + done == parts) {
      // The lock makes sure that the waiting thread is either not yet waiting or already asleep.
      const std::scoped_lock lock(mutex_);
      ended_.notify_all();
    }
    next = next_.load();
  }
}

}  // namespace desktop
