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
// waits until every part is done, but not for a helper that came too late to take one. Each part is done once, by one
// thread, so parts that write apart need no lock.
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
  // Takes parts of that round while there are any.
  void TakeParts(uint32_t round, const std::function<void(int)>& work, uint32_t parts);

  std::mutex mutex_;
  std::condition_variable begun_;
  std::condition_variable ended_;
  const std::function<void(int)>* work_ = nullptr;
  uint32_t parts_ = 0;
  uint32_t round_ = 0;  // of work handed out
  // The round in the high half, and the next part to take in the low one, so that a helper which comes late to a
  // round takes nothing of the next.
  std::atomic<uint64_t> next_ = 0;
  std::atomic<uint32_t> finished_ = 0;  // parts of the present round
  bool closing_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> helpers_;
};

}  // namespace desktop
