#pragma once

#include "shared/module.h"

namespace common_impl {

// Using inventory items, and the close-ups of compound items.
class Items : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
