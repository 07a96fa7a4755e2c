#pragma once

#include "shared/module.h"

namespace common {

// Exchanges the shown room through a black screen.
class RoomSwitcher : public Module {
 public:
  using Module::Module;

  // The room on screen. It changes once the black has covered the old one, and is empty before the first switch.
  const std::string& shown() const { return shown_; }

 private:
  std::string shown_;
};

}  // namespace common
