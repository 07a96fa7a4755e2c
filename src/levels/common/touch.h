#pragma once

#include "shared/module.h"

namespace common_impl {

// Adaptations for touch screens; most are active everywhere.
class Touch : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
