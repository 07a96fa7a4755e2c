#pragma once

#include "shared/module.h"

namespace common_impl {

// Blocks input while an action plays.
class Locks : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
