#pragma once

#include "shared/module.h"

namespace common_impl {

// What the difficulty and the performance mode change, cursor shapes included.
class Modes : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
