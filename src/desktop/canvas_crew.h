#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

// Threads, made once, that share out the parts of a piece of work; the thread that hands it out works on it too, and
// waits until every part is done. Each part is done once, by one thread, so parts that write apart need no lock.
class CanvasCrew {
 public:
  // So many in all, the caller's thread included.
  explicit CanvasCrew(int threads);
  ~CanvasCrew();
  CanvasCrew(const CanvasCrew&) = delete;
  CanvasCrew& operator=(const CanvasCrew&) = delete;

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }
  // Calls `work` for each part from 0 to `parts`, and returns when all are done. What a part throws is thrown here,
  // once the others have ended; parts not yet begun are then left out.
  void Share(int parts, const std::function<void(int)>& work);

  // As many as are worth having on this processor.
  static int Fitting();

 private:
  void Help();
  void TakeParts();

  std::mutex mutex_;
  std::condition_variable begun_;
  std::condition_variable ended_;
  const std::function<void(int)>* work_ = nullptr;
  int parts_ = 0;
  std::atomic<int> next_part_ = 0;
  int helping_ = 0;     // helpers still at the present work
  uint64_t round_ = 0;  // of work handed out
  bool closing_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> helpers_;
};

}  // namespace desktop
