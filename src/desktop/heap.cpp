#include "desktop/heap.h"

#include <malloc.h>

namespace desktop::heap {

void MapBlocksApartFrom(size_t bytes) {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
  // Set apart, as the allocator would otherwise keep the one that it had raised before.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
}

void GiveBackFree() { malloc_trim(0); }

}  // namespace desktop::heap
