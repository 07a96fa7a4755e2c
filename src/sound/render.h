#pragma once

#include <cstdint>
#include <vector>

#include "sound/pcm.h"
#include "sound/recipe.h"

namespace sound {

// The whole sound, at the level of its channel. A loop ends where it began, with no seam.
// Deterministic for a recipe, and safe on any thread: several renders may run side by side, also while the game runs.
Pcm Render(const Recipe& recipe);
// The same sound as 16-bit samples, each as ToSample16 makes it of Render's, with no floating-point copy of the whole
// sound in between: a long loop is held only as its mix and as this.
std::vector<int16_t> RenderSamples16(const Recipe& recipe);

}  // namespace sound
