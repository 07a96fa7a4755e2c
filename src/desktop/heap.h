#pragma once

#include <cstddef>

namespace desktop::heap {

// The allocator's settings belong to the whole process, and so does what it keeps of freed memory; this is the one
// place that tells it what to do with either.

// From now on, for the whole process, every block of `bytes` and more is mapped from the system for itself and given
// back whole when freed. Without this the allocator raises that bound to the largest block freed so far, and later
// large blocks come from the pools of the threads that ask for them, which keep what is freed for the rest of the
// process's life.
void MapBlocksApartFrom(size_t bytes);

// Gives the whole free pages of every thread's pool back to the system. What many small blocks leave freed is full of
// holes that later blocks seldom fit, and stays with the process until it goes so. It takes about a millisecond, and
// the thread whose pool it was pays to take the pages back, so it is best done where that thread is idle.
void GiveBackFree();

}  // namespace desktop::heap
