#pragma once

#include "shared/interface/interface.h"
#include "shared/messages.h"
#include "support/game_test.h"

// A chapter for the bars at the bottom of the screen: rm_attic with the items inv_1 to inv_9, the task-list search
// ho_clutter, and the item-placement search ho_altar.
class BarsTest : public GameTest {
 protected:
  BarsTest();

  Interface& ui() { return level().ui(); }
  void Start() { Jump("bars"); }

  // Keeps every message of that type from now on.
  template <class Message>
  const std::vector<Message>& Record() {
    auto messages = std::make_shared<std::vector<Message>>();
    subscriptions_.push_back(
        platform().bus().Subscribe<Message>([messages](const Message& message) { messages->push_back(message); }));
    return *messages;
  }

  std::vector<InterfaceWidget> extra_widgets_;
  std::function<void(Interface&)> while_loading_;

 private:
  std::vector<platform::Subscription> subscriptions_;
};
