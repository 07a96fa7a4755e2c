#pragma once

#include "shared/module.h"

namespace common_impl {

// Visits to the achievement and collection pages during play.
class BonusRooms : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
