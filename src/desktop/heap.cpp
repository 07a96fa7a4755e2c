#include "desktop/heap.h"

#include <malloc.h>

namespace desktop::heap {

void MapBlocksApartFrom(size_t bytes) { mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes)); }

void GiveBackFree() { malloc_trim(0); }

}  // namespace desktop::heap
