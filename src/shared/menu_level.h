#pragma once

#include "shared/module.h"

namespace common {

// Starts the menu level, runs the start-up checks and carries out the main menu's actions.
class MenuLevel : public Module {
 public:
  using Module::Module;
};

}  // namespace common
