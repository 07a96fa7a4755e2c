#pragma once

#include <functional>
#include <memory>

#include "shared/interface/widget.h"

class Level;

// What the layers above the core add to a level. The core cannot name them, so the program's top hands `App` a maker
// of these beside its list of levels, and every level is given one made afresh.
class LevelParts {
 public:
  LevelParts() = default;
  LevelParts(const LevelParts&) = delete;
  LevelParts& operator=(const LevelParts&) = delete;
  virtual ~LevelParts() = default;

  // Once the core has started: the listeners of the layers above, and the actions that the scene files bind.
  virtual void Start() = 0;
  // A new widget of that id, not yet initialised; null for an id that names none.
  virtual std::unique_ptr<Widget> MakeWidget(InterfaceWidget id) = 0;
};

using LevelPartsMaker = std::function<std::unique_ptr<LevelParts>(Level& level)>;
