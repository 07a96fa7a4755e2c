#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace sound {

// Blocks of this size and more are mapped from the system for themselves and given back whole when freed, once the
// speakers or a renderer have told the allocator so (desktop/heap.h): then a long render leaves nothing behind in the
// pool of the thread that made it.
constexpr size_t MAPPED_FROM = size_t{256} << 10;

// Gives back the whole pages of a block from byte `from` on, which read as zeros afterwards. Only pages that lie
// wholly inside the block are touched, so this is safe wherever the allocator put it.
void ReleasePages(void* block, size_t from, size_t bytes);

// The allocator's blocks, but an element made without a value is left as it is: zero in a freshly mapped block,
// whose pages are then held only once they are written, and unknown in a small one. A block that is written from
// its end while another is given back is so held only as far as it has been written.
template <typename T>
struct PageAllocator {
  using value_type = T;

  PageAllocator() = default;
  template <typename U>
  explicit PageAllocator(const PageAllocator<U>& /*other*/) {}

  T* allocate(size_t count) { return static_cast<T*>(::operator new(count * sizeof(T))); }
  void deallocate(T* block, size_t /*count*/) { ::operator delete(block); }

  template <typename U>
  void construct(U* element) noexcept {
    ::new (static_cast<void*>(element)) U;
  }
  template <typename U, typename... Args>
  void construct(U* element, Args&&... args) {
    ::new (static_cast<void*>(element)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  friend bool operator==(const PageAllocator&, const PageAllocator<U>&) {
    return true;
  }
};

// Interleaved stereo 16-bit samples, as the device plays them.
using Samples16 = std::vector<int16_t, PageAllocator<int16_t>>;

// Gives back the room of a vector's elements from `from` on, which must not be read again. Nothing happens to a
// vector too small to have been mapped.
template <typename T>
void ReleaseFrom(std::vector<T, PageAllocator<T>>& data, size_t from) {
  const size_t bytes = data.capacity() * sizeof(T);
  if (bytes >= MAPPED_FROM) ReleasePages(data.data(), from * sizeof(T), bytes);
}

}  // namespace sound
