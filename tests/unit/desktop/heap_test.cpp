#include "desktop/heap.h"

#include <malloc.h>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "platform/platform.h"
#include "playtest/temp_dir.h"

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

void SetDirectly() { heap::MapBlocksApartFrom(heap::LARGE_BLOCK); }

// Without sound, the game tells the allocator nothing but what its renderer does.
void MakeARenderer() {
  const playtest::TempDir folder;
  Fonts fonts;
  platform::Platform platform({.asset_dirs = {"assets"}, .data_dir = folder.path(), .config_dir = folder.path()},
                              fonts);
  const Offscreen offscreen(platform, fonts, {}, 1);
}

TEST(Heap, ThePoolsGiveBackTheirFreeEndsThoughALargeBlockWasFreedBefore) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
  // Each in a process of its own, where nothing has set the allocator yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Setter {
    const char* name;
    void (*set)();
  };
  for (const auto& [name, set] : {Setter{"set directly", SetDirectly}, Setter{"by a renderer", MakeARenderer}}) {
    SCOPED_TRACE(name);
    EXPECT_EXIT(
        {
          // As a large surface freed early does, this raises the bounds that the allocator sets itself.
          block_seen = std::malloc(16 << 20);
          std::free(block_seen);
          set();
          std::exit(FreeEndAfterBurst() <= 2 * heap::LARGE_BLOCK ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace desktop
