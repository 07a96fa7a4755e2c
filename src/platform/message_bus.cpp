/*
 * Holds receivers weakly by message type, so dropping the Subscription that Add returns is what
 * unsubscribes.
 */
#include "platform/message_bus.h"

namespace platform {

Subscription MessageBus::Add(std::type_index type, Receiver receiver) {
  auto& receivers = receivers_[type];
  std::erase_if(receivers, [](const auto& entry) { return entry.expired(); });
  auto subscription = std::make_shared<Receiver>(std::move(receiver));
  receivers.push_back(subscription);
  return subscription;
}

void MessageBus::Deliver(std::type_index type, const void* message) {
  // A copy, because a receiver may subscribe or unsubscribe.
  const auto receivers = receivers_[type];
  for (const auto& entry : receivers) {
    // The lock keeps a receiver alive during its call; one dropped earlier in this send is
    // skipped.
    if (const auto receiver = entry.lock()) (*receiver)(message);
  }
}

}  // namespace platform
