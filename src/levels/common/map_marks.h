#pragma once

#include "shared/module.h"

namespace common_impl {

// Which rooms the travel map shows as visited, locked or having a task.
class MapMarks : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
