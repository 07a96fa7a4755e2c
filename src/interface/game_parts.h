#pragma once

#include <memory>

#include "shared/level_parts.h"

// The game's parts of a level above the core: the logic's services and their start, and every widget of the table.
std::unique_ptr<LevelParts> MakeGameParts(Level& level);
