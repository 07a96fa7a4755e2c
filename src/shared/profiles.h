#pragma once

#include "shared/module.h"

namespace common {

// Makes a profile current, and loads, resets and saves its state.
class Profiles : public Module {
 public:
  using Module::Module;
};

}  // namespace common
