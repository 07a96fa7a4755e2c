#pragma once

#include "shared/module.h"

namespace common_impl {

// Conversations over the phone.
class PhoneCalls : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
