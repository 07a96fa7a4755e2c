#include "shared/event_queue.h"

#include <utility>

#include "platform/module_loader.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace common {

void EventQueue::AddSubscriber(std::string_view event, Callback handler, std::string_view place) {
  subscribers_[std::string(event)].push_back({std::string(place), std::move(handler)});
}

void EventQueue::AddSubscribersToQueue(std::string_view event) {
  const auto found = subscribers_.find(event);
  if (found == subscribers_.end()) return;
  for (Subscriber& subscriber : found->second) {
    if (!std::exchange(subscriber.waiting, true)) event_queue_.push_back(&subscriber);
  }
}

// Walks by index on purpose: entries that a nested raise moves up past the position wait for the next serving.
void EventQueue::CallRoomEventHandlers(std::string_view place) {
  const std::string served(place);  // a handler may change the text that the view looks at
  bool changed = false;
  for (size_t position = 0; position < event_queue_.size();) {
    Subscriber& subscriber = *event_queue_[position];
    if (subscriber.place != served && subscriber.place != INSTANT) {
      ++position;
      continue;
    }
    event_queue_.erase(event_queue_.begin() + position);
    subscriber.waiting = false;
    changed |= subscriber.place == served;
    if (subscriber.handler) subscriber.handler();
  }
  // The small pictures of a room, on the map and in the hints, show what its handlers have changed; they are painted
  // again ahead of their showing.
  if (changed && scene().Exists(served)) platform().loader().RedrawBorrowedFrom(obj(served));
}

void EventQueue::CallEventHandler(std::string_view event) {
  AddSubscribersToQueue(event);
  const std::string shown_room = room().shown();
  const std::vector<std::string>& zones = navigation().list_zz();
  for (size_t i = 0, count = zones.size(); i < count; ++i) {
    CallRoomEventHandlers(i < zones.size() ? zones[i] : INSTANT);  // a handler may have closed the zone
  }
  CallRoomEventHandlers(shown_room);
}

void EventQueue::CallEventHandler(std::string_view event, std::string_view place) {
  AddSubscribersToQueue(event);
  CallRoomEventHandlers(place);
}

}  // namespace common
