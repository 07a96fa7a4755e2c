#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "shared/module.h"
#include "shared/zone_options.h"

// A visit, such as to the credits, is not recorded as the place to resume in, and runs none of its waiting handlers.
enum class RoomEntry { Play, Visit };

namespace common {

// The way to another room or zone; remembers where the player is playing.
class Navigation : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Asked for during a switch, it follows when that switch has ended.
  void GotoRoom(std::string_view room_name, RoomEntry entry = RoomEntry::Play);
  // To the story's resume room, or to this one when the level has no such room.
  void GotoStartRoom(std::string_view start_room);

  void GotoSubRoom(std::string_view zone, ZoneOptions options = {});
  void CloseSubRoom();
  void CloseSubRoomAll();

  // The last room entered during play that was recorded for resuming. A visit to a bonus page does not change it.
  const std::string& last_played() const { return last_played_; }
  // The room that was on screen when that one was entered.
  const std::string& GetPrevRoom() const { return previous_room_; }

  // The open zoom zones, bottom first. A zone that is still shrinking away is no longer among them.
  const std::vector<std::string>& list_zz() const { return list_zz_; }
  bool IsInSubRoom() const { return !list_zz_.empty(); }
  // Empty while no zone is open.
  std::string GetCurrentSubRoom() const { return list_zz_.empty() ? "" : list_zz_.back(); }

 private:
  struct Trip {
    std::string room;
    RoomEntry entry;
  };

  void StartNextTrip();
  void PrepareRoom(const std::string& room_name);

  std::deque<Trip> trips_;  // the first is under way
  std::string last_played_;
  std::string previous_room_;
  std::vector<std::string> list_zz_;
};

}  // namespace common
