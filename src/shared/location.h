#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/module.h"

// A room, search or puzzle, or a chapter's inventory module. It bears the name of its scene object. The core and the
// shared game logic call the hooks; where a location's having one decides what happens, it answers "handled".
class Location : public CoreModule {
 public:
  Location(Level& level, std::string name) : CoreModule(level), name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Builds the object tree from the module's scene file, and gives its root.
  virtual Obj LoadTree(std::string_view module_path);
  // Binds handlers and registers subscribers and hints. The profile state has not been reloaded yet.
  virtual void Init() {}
  // The saved progress is queued, and none of it has run.
  virtual void Load() {}

  // A room switch: the old room's PreClose, black, its Close, the save, the new room's PreOpen, light, its Open.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}

  // A find's animation has ended: a search with a task panel of its own redraws it.
  virtual void SetTasks() {}

  // The back key on an achievements or collection page.
  virtual void HidePage() {}
  // The main menu: the player has had the personal data deleted, and the intro is about to start again.
  virtual void GDPRDeleteData() {}
  // The mystery room's hub: the menu button has been pressed.
  virtual void ExitRoom() {}
  // The mystery room's hub: the replay of that name has ended and is on its way back, to be reset as the hub opens.
  virtual void ResetAtOpening(const std::string& /*replay*/) {}

  // By zone, the flags that empty it, once the zone's photo fragment is found.
  std::map<std::string, std::vector<std::string>, std::less<>> room_events;

  // Puzzles. The host is the puzzle's own location, the room of its zone, or the inventory module of its close-up.
  virtual void Reset(std::string_view /*win_flag*/) {}
  virtual void Skip(std::string_view /*win_flag*/) {}
  // The stage of a puzzle with several rules texts, "ifo_<name>_<stage>".
  virtual std::string GetInfo() { return {}; }
  // The same for a puzzle in one of a room's zones that has not been entered.
  virtual std::string GetMmgInfo() { return {}; }

  // Searches. After the last find come HoComplete and then the first of PlayHoVideo, HoCompleteFunction and the
  // scene-complete dialog that is handled.
  virtual void ItemFound(const std::string& /*item*/) {}
  virtual void HoComplete() {}
  virtual bool PlayHoVideo() { return false; }
  virtual bool HoCompleteFunction() { return false; }
  virtual bool HoHintShow() { return false; }
  // A small search in one of the room's zones, or in one of the inventory module's close-ups.
  virtual void MiniHoComplete() {}
  virtual bool MiniHoHintShow() { return false; }

  // The device's back key, with nothing open above the location. The credits leave, the main menu closes its sub-menu.
  virtual bool BackPressed() { return false; }

  // The scene-complete dialog is starting to close over this location.
  virtual void CompleteAnimFunc() {}

 private:
  std::string name_;
};

// How a start module lists its locations: {Make<Hill>, Make<Yard>, ...}.
using LocationFactory = std::function<std::unique_ptr<Location>(Level&)>;

template <class L>
std::unique_ptr<Location> Make(Level& level) {
  return std::make_unique<L>(level);
}
