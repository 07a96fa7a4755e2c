#include "platform/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

// A taker slower than the reads, who asks for one far down the list first: every result comes once, in the order
// asked for, the fault at its own place, and the threads never run more than the budget ahead of the taker.
TEST(SideBySide, ReadsAheadWithinItsBudgetAndGivesEachResultOrFaultOnce) {
  constexpr size_t COUNT = 40, MOST_AHEAD = 3, FAULTY = 7, FIRST_ASKED = 30;
  std::atomic<int> started = 0, taken = 0, most_held = 0;
  SideBySide<size_t> reads(COUNT,
                           [&](size_t index) {
                             const int held = ++started - taken;
                             for (int seen = most_held; held > seen && !most_held.compare_exchange_weak(seen, held);) {
                             }
                             if (index == FAULTY) throw std::runtime_error("faulty");
                             return index * 10;
                           },
                           {.threads = 4, .most_ahead = MOST_AHEAD});
  const auto take = [&](size_t index) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (index == FAULTY) {
      EXPECT_THROW(reads.Take(index), std::runtime_error);
    } else {
      EXPECT_EQ(reads.Take(index), index * 10);
    }
    ++taken;
  };
  take(FIRST_ASKED);
  for (size_t index = 0; index < COUNT; ++index) {
    if (index != FIRST_ASKED) take(index);
  }
  EXPECT_EQ(started, static_cast<int>(COUNT));
  // The budget, with the one that the taker reads itself and one being counted as taken.
  EXPECT_LE(most_held, static_cast<int>(MOST_AHEAD) + 2);
  EXPECT_THROW(reads.Take(0), std::logic_error);
}

}  // namespace
}  // namespace platform
