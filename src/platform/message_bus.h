#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// Keeps a subscription in force for as long as it lives.
using Subscription = std::shared_ptr<void>;

// Messages are plain structs, told apart by type. A send reaches its subscribers, in the order in which they
// subscribed, before it returns; it may nest.
class MessageBus {
 public:
  template <class Message>
  [[nodiscard]] Subscription Subscribe(std::function<void(const Message&)> receive) {
    return Add(typeid(Message),
               [receive = std::move(receive)](const void* message) { receive(*static_cast<const Message*>(message)); });
  }

  template <class Message>
  void Send(const Message& message) {
    Deliver(typeid(Message), &message);
  }

 private:
  using Receiver = std::function<void(const void*)>;

  Subscription Add(std::type_index type, Receiver receiver);
  void Deliver(std::type_index type, const void* message);

  std::unordered_map<std::type_index, std::vector<std::weak_ptr<Receiver>>> receivers_;
};

}  // namespace platform
