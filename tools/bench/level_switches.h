#pragma once

#include <functional>

#include "bench/timing.h"
#include "desktop/speakers.h"
#include "platform/audio_mixer.h"
#include "platform/geometry.h"

namespace bench {

// Makes this program measure chapter_load alone, and print each chapter's figure.
inline constexpr const char* CHAPTER_LOAD_OPTION = "--chapter-load";

// Continues each chapter from a save made at its last step. Tells each chapter's median to `each`, when it is given.
// Each of these plays with the sound's back end, when one is given.
Worst MeasureChapterLoad(platform::AudioBackend* audio,
                         const std::function<void(const std::string&, Seconds)>& each = {});

// The bytes that 100 level switches add to the heap, with every level's first room drawn in frames of `size` pixels,
// or else one pixel to a field unit.
double MeasureMemoryGrowth(desktop::Speakers* speakers, platform::Vec2 size = {});

}  // namespace bench
