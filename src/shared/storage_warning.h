#pragma once

#include "platform/message_bus.h"

namespace platform {
class Platform;
}

namespace common {

// Tells the player, once in a run, that something could not be saved. The line takes no input and goes by itself.
class StorageWarning {
 public:
  explicit StorageWarning(platform::Platform& platform);

  // Between ticks, and not at the failure itself: a level's last save is made as its scene is about to go.
  void ShowIfDue();
  // A warning that the level's end cuts short comes again in the next.
  void LevelEnded();

 private:
  enum class State { NothingFailed, Due, Showing, Told };

  platform::Platform& platform_;
  State state_ = State::NothingFailed;
  platform::Subscription failures_;
};

}  // namespace common
