#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_map.h"
#include "shared/module.h"

namespace common {

// The place of a handler that runs wherever the player is.
inline constexpr std::string_view INSTANT = "instant";

// Runs the handlers of story events. A handler is bound to a place (a room, a zone, an item close-up) and waits in the
// queue until that place is on screen. Loading a save queues the handlers of everything done, which rebuilds the game.
class EventQueue : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void AddSubscriber(std::string_view event, Callback handler, std::string_view place = INSTANT);

  // Queues the event's handlers, except those that are still waiting. Runs nothing.
  void AddSubscribersToQueue(std::string_view event);
  // Serves a place: runs the waiting handlers that are bound to it or to none.
  void CallRoomEventHandlers(std::string_view place);

  // Raises an event, and serves the open zones from the bottom up and then the shown room.
  void CallEventHandler(std::string_view event);
  // Raises an event, and serves that place only.
  void CallEventHandler(std::string_view event, std::string_view place);

 private:
  struct Subscriber {
    std::string place;
    Callback handler;
    bool waiting = false;
  };

  platform::StringMap<std::deque<Subscriber>> subscribers_;  // a deque, so that the queue's pointers stay good
  std::vector<Subscriber*> event_queue_;
};

}  // namespace common
