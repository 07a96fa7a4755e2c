#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "shared/module.h"

// Moves the story on without playing it, for both cheat panels: it marks flags and runs the handlers that rebuild a
// save. A position counts from 0 in the chapter's progress table. In the menu there is no table, and nothing happens.
class ProgressStepper : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // The first flag that is not done.
  std::optional<size_t> ProgressFind() const;
  // Completes that flag, and serves the room.
  void ProgressStep();
  // Completes every flag up to this one, and serves the room, the top zone and the close-up.
  void ProgressExecute(size_t last);
  // Undoes this flag alone, and restarts the chapter.
  void TakeBack(size_t position);

  // Meanwhile items arrive in the inventory without a flight.
  bool is_progress_executing_now() const { return is_progress_executing_now_; }

 private:
  void Complete(size_t position);
  void Serve(const std::string& place);

  bool is_progress_executing_now_ = false;
};
