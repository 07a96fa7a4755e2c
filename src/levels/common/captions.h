#pragma once

#include "shared/module.h"

namespace common_impl {

// The player character's remarks, wrong-use feedback and notes.
class Captions : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
