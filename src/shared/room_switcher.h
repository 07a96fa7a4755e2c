#pragma once

#include <string>
#include <string_view>

#include "shared/module.h"

class Location;

namespace common {

// Exchanges the shown room through a black screen. Locations go through Navigation.
class RoomSwitcher : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void Init();
  // Parks an object under "room_hub", where it is neither drawn nor hit but keeps ticking.
  void Define(const Obj& object);

  // `on_end` runs when the new room has opened. One switch has to end before the next begins.
  void Switch(std::string new_room, Callback on_end = {});
  bool switching() const { return switching_; }

  // The room on screen. It changes once the black has covered the old one, and is empty before the first switch.
  const std::string& shown() const { return shown_; }
  Location* shown_location() const;

  void SetAutosave(bool on) { autosave_ = on; }
  // Runs once, just before that room's next Open.
  void BeforeNextOpen(std::string room, Callback call);

 private:
  void HoldBlack(Callback then);
  void HoldWhilePainting(Callback then, int ticks);
  void ExchangeRooms();
  void ShowNewRoom();
  void EndSwitch();
  void FadeBlack(double from, double to, Callback on_end);
  void RunHook(void (Location::*hook)());

  std::string shown_;
  std::string next_;
  Callback on_end_;
  bool switching_ = false;
  bool autosave_ = false;
  std::string awaited_room_;
  Callback before_open_;
};

}  // namespace common
