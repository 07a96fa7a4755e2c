#include "desktop/closing_signals.h"

#include <atomic>

namespace desktop {
namespace {

constexpr std::array<int, 4> SIGNALS = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Set on whichever thread a signal reaches, and read by the window's loop.
std::atomic<bool> came_since_caught{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal's handler may touch a lock-free atomic alone");

void OnClosingSignal(int) { came_since_caught.store(true); }

}  // namespace

ClosingSignals::ClosingSignals() {
  came_since_caught.store(false);
  struct sigaction action {};
  action.sa_handler = OnClosingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < SIGNALS.size(); ++i) {
    sigaction(SIGNALS[i], nullptr, &before_[i]);
    // One that the game was started to ignore (by nohup, or in the background of a script) is left ignored.
    if (before_[i].sa_handler != SIG_IGN) sigaction(SIGNALS[i], &action, nullptr);
  }
}

ClosingSignals::~ClosingSignals() {
  for (size_t i = 0; i < SIGNALS.size(); ++i) sigaction(SIGNALS[i], &before_[i], nullptr);
}

bool ClosingSignals::came() const { return came_since_caught.load(); }

}  // namespace desktop
