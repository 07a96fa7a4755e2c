#include "desktop/heap.h"

#include <malloc.h>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace desktop {
namespace {

void* volatile block_seen;  // so that no block asked for here is left out by the compiler

// What the main pool keeps free at its end once a burst of blocks below the bound has come and gone.
size_t FreeEndAfterBurst() {
  std::vector<void*> blocks;
  for (int block = 0; block < 160; ++block) {  // 10 MB
    blocks.push_back(std::malloc(64 << 10));
    block_seen = blocks.back();
  }
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
  return mallinfo2().keepcost;
}

TEST(Heap, ThePoolsGiveBackTheirFreeEndsThoughALargeBlockWasFreedBefore) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
  // In a process of its own, where nothing has set the allocator yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // As a large surface freed early does, this raises the bounds that the allocator sets itself.
        block_seen = std::malloc(16 << 20);
        std::free(block_seen);
        heap::MapBlocksApartFrom(heap::LARGE_BLOCK);
        std::exit(FreeEndAfterBurst() <= 2 * heap::LARGE_BLOCK ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace desktop
