#pragma once

#include <array>
#include <csignal>

namespace desktop {

// The signals by which a terminal, a session or a user asks a program to end: SIGHUP, SIGINT, SIGQUIT and SIGTERM.
// While one of these is alive, each of them only asks for the close that the window's own close asks for, so the game
// saves and every file is written before the process ends; one that was ignored stays ignored. Afterwards they do
// again what they did before. One at a time.
class ClosingSignals {
 public:
  ClosingSignals();
  ~ClosingSignals();
  ClosingSignals(const ClosingSignals&) = delete;
  ClosingSignals& operator=(const ClosingSignals&) = delete;

  // Whether one of them has come since this was made.
  bool came() const;

 private:
  std::array<struct sigaction, 4> before_{};
};

}  // namespace desktop
