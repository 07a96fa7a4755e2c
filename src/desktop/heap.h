#pragma once

#include <cstddef>

namespace desktop::heap {

// The allocator's settings belong to the whole process, and so does what it keeps of freed memory; this is the one
// place that tells it what to do with either.

// Blocks from this size up are worth a mapping of their own: smaller ones come and go too often.
inline constexpr size_t LARGE_BLOCK = size_t{256} << 10;  // bytes

// From now on, for the whole process, every block of `bytes` and more is mapped from the system for itself and given
// back whole when freed, and a pool gives back the free end of its memory once that end is twice as large. Without
// this the allocator raises the first bound to the largest block freed so far, and the second to twice that: later
// large blocks come from the pools of the threads that ask for them, which keep what is freed for the rest of the
// process's life, and each pool keeps up to 64 MB free at its end, which one large picture or surface freed early
// is enough to allow.
void MapBlocksApartFrom(size_t bytes);

// Gives the whole free pages of every thread's pool back to the system. What many small blocks leave freed is full of
// holes that later blocks seldom fit, and stays with the process until it goes so. It takes about a millisecond, and
// the thread whose pool it was pays to take the pages back, so it is best done where that thread is idle.
void GiveBackFree();

}  // namespace desktop::heap
