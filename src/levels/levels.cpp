#include "levels/levels.h"

#include "levels/level1/level1.h"

// The only place that names the start modules.
LevelCatalog GameLevels() {
  return {
      {"level1", level1::Start},
  };
}
