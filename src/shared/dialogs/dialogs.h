#pragma once

#include "shared/module.h"

namespace common {

// The system dialogs: notices, profiles, play choice, difficulty and options.
class Dialogs : public Module {
 public:
  using Module::Module;
};

}  // namespace common
