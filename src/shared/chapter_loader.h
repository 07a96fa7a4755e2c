#pragma once

#include "shared/module.h"

namespace common {

// Loads a chapter's locations from its tables and rebuilds the saved game.
class ChapterLoader : public Module {
 public:
  using Module::Module;
};

}  // namespace common
