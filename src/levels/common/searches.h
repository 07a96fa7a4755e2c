#pragma once

#include "shared/module.h"

namespace common_impl {

// The finds and the completion of hidden-object scenes.
class Searches : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
