#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace sound {

// Blocks of sound from this size up are mapped from the system for themselves and given back whole when freed, so
// that a long render leaves nothing behind in the pool of the thread that made it, and the rest of the program's heap
// keeps the allocator's own rules.
constexpr size_t MAPPED_FROM = size_t{256} << 10;

// Fresh pages that read as zeros; throws std::bad_alloc when the system has none.
void* MapPages(size_t bytes);
void UnmapPages(void* block, size_t bytes);
// Gives back the whole pages of a mapped block from byte `from` on, which read as zeros afterwards.
void ReleasePages(void* block, size_t from, size_t bytes);

template <typename T>
struct PageAllocator {
  using value_type = T;

  PageAllocator() = default;
  template <typename U>
  explicit PageAllocator(const PageAllocator<U>& /*other*/) {}

  T* allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    return static_cast<T*>(bytes < MAPPED_FROM ? ::operator new(bytes) : MapPages(bytes));
  }

  void deallocate(T* block, size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < MAPPED_FROM) return ::operator delete(block);
    UnmapPages(block, bytes);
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
