#pragma once

#include "shared/module.h"

namespace common_impl {

// Times searches and puzzles for the achievements.
class Stopwatches : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
