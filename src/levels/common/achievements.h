#pragma once

#include "shared/module.h"

namespace common_impl {

// Counts towards the achievements and awards them.
class Achievements : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
