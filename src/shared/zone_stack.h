#pragma once

#include "shared/module.h"

namespace common {

// Opens and closes the zoom zones over the shown room.
class ZoneStack : public Module {
 public:
  using Module::Module;
};

}  // namespace common
