#pragma once

#include "shared/module.h"

namespace common_impl {

// Answers the hint button.
class Hints : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
