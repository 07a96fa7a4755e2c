#pragma once

#include "shared/module.h"

namespace common_impl {

// Pressing and hovering over the ways into rooms, zones, searches and puzzles.
class Gates : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
