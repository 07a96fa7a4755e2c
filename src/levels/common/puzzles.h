#pragma once

#include "shared/module.h"

namespace common_impl {

// Entering and leaving a puzzle, and its info, reset and skip buttons.
class Puzzles : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
