/*
 * Rounds a byte range inward to whole pages and hands them back with madvise.
 */
#include "sound/pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace sound {

void ReleasePages(void* block, size_t from, size_t bytes) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + from + page - 1) / page * page;
  const uintptr_t end = (start + bytes) / page * page;
  // A tail holding no whole page is skipped, as `end - first` could wrap.
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace sound
