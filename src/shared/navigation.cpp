/*
 * Carries out moves between rooms and keeps the list of open zones. Room changes queue up as
 * trips, and each starts when the switch before it reports its end. Zones open at once on top of
 * the room, and closing takes them off the list only after the zone stack has been told.
 */
#include "shared/navigation.h"

#include <algorithm>
#include <utility>

#include "platform/messages.h"
#include "platform/pointer_input.h"
#include "shared/event_queue.h"
#include "shared/exit_lights.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/menu_level.h"
#include "shared/pinch_zoom.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/touch.h"
#include "shared/zone_stack.h"

namespace common {

namespace {
constexpr double TAP_BLOCK_TIME = 0.5;  // a zone's animation
}

void Navigation::GotoRoom(std::string_view room_name, RoomEntry entry) {
  if (!scene().Exists(room_name)) return platform().ReportFault(Join("there is no room \"", room_name, "\" to go to"));
  // The trip under way stays at the front until its switch ends, so a size of 1 means that nothing
  // else is running. A handler that asks for a room during a trip makes it 2, and the new trip
  // waits.
  trips_.push_back({std::string(room_name), entry});
  if (trips_.size() == 1) StartNextTrip();
}

void Navigation::StartNextTrip() {
  // A copy, because the callback below removes the front entry.
  const Trip trip = trips_.front();
  platform().Guarded([&] {
    if (trip.entry == RoomEntry::Play && !menu().is_inmenunow()) {
      // Read before the switch, while the room being left is still the one shown.
      previous_room_ = room().shown();
      last_played_ = trip.room;
      progress().slot().common.currentroom = trip.room;
      events().CallRoomEventHandlers(trip.room);
    }
    PrepareRoom(trip.room);
  });
  room().Switch(trip.room, [this] {
    trips_.pop_front();
    if (!trips_.empty()) StartNextTrip();
  });
}

void Navigation::PrepareRoom(const std::string& room_name) {
  // A search or a puzzle fills the screen, and a remark of the room would lie over its things and take their presses.
  if (room_name.starts_with("ho_") || room_name.starts_with("mg_")) ui().BBTGiveWay();
  ui().CheaterUpdateRoom(room_name);
  exit_lights().GrmLightOn(room_name);
  port().VideoResizeInRoom(room_name);
  platform().bus().Send(platform::ResetLevelZoom{});
  // The room is named because a visit leaves last_played() at another one.
  pinch_zoom().Scale(true, room_name);
  port().HideHeldPopUp();
  hint_markers().DeleteHintFx();
  for (const char* slider : {"obj_int_slider_root", "obj_int_slider"}) {
    if (scene().Exists(slider)) obj(slider).SetInput(false);
  }
}

void Navigation::GotoStartRoom(std::string_view start_room) {
  const std::string resume_room = progress().slot().common.currentroom;
  GotoRoom(level().FindLocation(resume_room) ? resume_room : start_room);
}

void Navigation::GotoSubRoom(std::string_view zone_name, ZoneOptions options) {
  const std::string zone(zone_name);
  if (!scene().Exists(zone)) return platform().ReportFault(Join("there is no zone \"", zone, "\" to open"));
  if (std::ranges::count(list_zz_, zone) > 0) return;
  // Listed before its handlers run, so that they can already find it as the current zone and close
  // it.
  list_zz_.push_back(zone);
  // Taken before the level's zoom is reset below.
  if (!options.from) options.from = platform().pointer().zoomed_position();
  platform().Guarded([&] { events().CallRoomEventHandlers(zone); });
  if (std::ranges::count(list_zz_, zone) == 0) return;  // its handlers have found it finished, and closed it

  platform().bus().Send(platform::ResetLevelZoom{});
  port().TapDown(TAP_BLOCK_TIME);
  pinch_zoom().Scale(false);
  port().HideHeldPopUp();
  hint_markers().DeleteHintFx();
  ui().CheaterUpdateSubroom(zone);
  subroom().Open(zone, options);
}

// The zone's PreClose still finds it on top of the list.
void Navigation::CloseSubRoom() {
  port().TapDown(TAP_BLOCK_TIME);
  pinch_zoom().Scale(true);
  port().HideHeldPopUp();
  const std::string zone = GetCurrentSubRoom();
  subroom().Close(zone);
  std::erase(list_zz_, zone);
}

void Navigation::CloseSubRoomAll() {
  // A copy, so that handlers may change the list during the loop. Zones close from the top down,
  // and one opened meanwhile stays listed.
  const std::vector<std::string> zones = list_zz_;
  for (auto zone = zones.rbegin(); zone != zones.rend(); ++zone) subroom().Close(*zone);
  for (const std::string& zone : zones) std::erase(list_zz_, zone);
}

}  // namespace common
