#pragma once

#include "shared/module.h"

namespace common_impl {

// Marks and tests the progress flags of the story being played.
class Progress : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
