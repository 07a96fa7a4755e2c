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
  {
    const std::scoped_lock lock(mutex_);
    work_ = &work;
    parts_ = parts;
    next_part_ = 0;
    helping_ = static_cast<int>(helpers_.size());
    ++round_;
  }
  begun_.notify_all();
  TakeParts();
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [this] { return helping_ == 0; });
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void CanvasCrew::Help() {
  uint64_t done = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      begun_.wait(lock, [&] { return closing_ || round_ != done; });
      if (closing_) return;
      done = round_;
    }
    TakeParts();
    {
      const std::scoped_lock lock(mutex_);
      --helping_;
    }
    ended_.notify_one();
  }
}

void CanvasCrew::TakeParts() {
  try {
    for (int part = next_part_++; part < parts_; part = next_part_++) (*work_)(part);
  } catch (...) {
    const std::scoped_lock lock(mutex_);
    if (!failure_) failure_ = std::current_exception();
    next_part_ = parts_;
  }
}

}  // namespace desktop
