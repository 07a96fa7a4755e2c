#include "levels/levels.h"

// The only place that names the start modules.
LevelCatalog GameLevels() { return {}; }
