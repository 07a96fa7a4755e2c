#pragma once

#include "bench/timing.h"

namespace bench {

// Continues each chapter from a save made at its last step.
Worst MeasureChapterLoad();

// The bytes that 100 level switches add to the heap, with every level's first room drawn.
double MeasureMemoryGrowth();

}  // namespace bench
