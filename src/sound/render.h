#pragma once

#include <cstdint>
#include <vector>

#include "sound/pages.h"
#include "sound/pcm.h"
#include "sound/recipe.h"

namespace sound {

// The whole sound, at the level of its channel. A loop ends where it began, with no seam.
// Deterministic for a recipe, and safe on any thread: several renders may run side by side, also while the game runs.
Pcm Render(const Recipe& recipe);
// The same sound as 16-bit samples, each as ToSample16 makes it of Render's, with no floating-point copy of the whole
// sound in between, and the mix let go of as they are written: a long loop is held about once while it is made.
Samples16 RenderSamples16(const Recipe& recipe);

}  // namespace sound
