#pragma once

#include "shared/module.h"

namespace common_impl {

// Searches inside a zoom zone or an item close-up.
class SmallSearches : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
