#pragma once

#include "shared/module.h"

namespace common_impl {

// Sounds by category, and the rotation of the background music.
class Audio : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
