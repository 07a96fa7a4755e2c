#pragma once

#include "shared/module.h"

namespace common_impl {

// Decides which tutorial pages are shown.
class Tutorial : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
