#pragma once

#include "shared/module.h"

namespace common_impl {

// Room collectibles, photo fragments and morphing objects.
class Collectibles : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
