#pragma once

#include "shared/module.h"

namespace common {

// The core's small operations: the log, the drop test, applying the difficulty, level switches.
class Core : public Module {
 public:
  using Module::Module;
};

}  // namespace common
