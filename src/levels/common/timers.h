#pragma once

#include "shared/module.h"

namespace common_impl {

// Delayed calls.
class Timers : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
