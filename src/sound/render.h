#pragma once

#include "sound/pcm.h"
#include "sound/recipe.h"

namespace sound {

// The whole sound, at the level of its channel. A loop ends where it began, with no seam.
// Deterministic for a recipe, and safe on any thread: several renders may run side by side, also while the game runs.
Pcm Render(const Recipe& recipe);

}  // namespace sound
