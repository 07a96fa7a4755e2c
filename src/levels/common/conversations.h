#pragma once

#include "shared/module.h"

namespace common_impl {

// Conversations with characters.
class Conversations : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
