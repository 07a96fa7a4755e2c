/*
 * Checks that a send reaches its receivers synchronously and in order of subscription, with nested
 * sends finished first, and that receivers may add or drop subscriptions meanwhile.
 */
#include "platform/message_bus.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct Ping {};
struct Pong {
  std::string from;
};

TEST(MessageBus, DeliversInOrderBeforeTheSendReturnsAndMayNest) {
  MessageBus bus;
  std::string heard;
  // The nested Pong is delivered before this handler returns; were it queued, heard would read
  // "secondfirst ".
  const auto first = bus.Subscribe<Ping>([&](const Ping&) { bus.Send(Pong{"first "}); });
  const auto second = bus.Subscribe<Ping>([&](const Ping&) { heard += "second"; });
  const auto echo = bus.Subscribe<Pong>([&](const Pong& pong) { heard += pong.from; });

  bus.Send(Ping{});
  EXPECT_EQ(heard, "first second");
}

TEST(MessageBus, AReceiverMayChangeTheSubscriptionsDuringASend) {
  MessageBus bus;
  std::string heard;
  Subscription first, second, late;
  first = bus.Subscribe<Ping>([&](const Ping&) {
    // Drops the running handler's own subscription and one still waiting its turn, yet the
    // captures are used afterwards.
    first = second = nullptr;
    late = bus.Subscribe<Ping>([&](const Ping&) { heard += "late"; });
    heard += "first ";
  });
  second = bus.Subscribe<Ping>([&](const Ping&) { heard += "second "; });

  bus.Send(Ping{});
  EXPECT_EQ(heard, "first ");
  bus.Send(Ping{});
  EXPECT_EQ(heard, "first late");
}

}  // namespace
}  // namespace platform
