#pragma once

#include <deque>
#include <string>
#include <vector>

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"
#include "levels/kit/zone.h"

namespace kit {

struct RoomSetup {
  std::string name;
  std::string ambience;              // empty for a room that starts its own
  std::vector<std::string> effects;  // frozen in reduced performance mode; those with "fog" in their name also hidden
};

// The frame of every room: it keeps the gate marks, sparkles and effects in line with the settings, records the visit
// and starts the beats that are due. A room says the rest in Build. docs/adding-a-location.md shows the way.
class Room : public Stage, public Place {
 public:
  Room(Level& level, RoomSetup setup);

  void Init() final;
  void PreOpen() final;
  void Open() final;
  void PreClose() final;
  void Close() final;

  using Place::Add;
  void Add(const Collectible& row);
  void Add(const MorphingObject& row);
  void Add(Challenge row);
  void Add(Beat row);
  // The open scripts run before the visit is recorded, so Not("opn_<room>") tells the first one.
  void Add(Hooks hooks) { hooks_.push_back(std::move(hooks)); }
  Zone& AddZone(ZoneSetup setup) { return zones_.emplace_back(*this, std::move(setup)); }

 protected:
  // Adds the zones and rows. The scene exists, the saved progress does not yet.
  virtual void Build() = 0;

 private:
  bool DropFits(const Obj& item, const Obj& place) const override;
  void OnLeft(Script script) override { Add(Hooks{.close = std::move(script)}); }
  void RunHooks(Script Hooks::*hook);
  void AddShifter(const std::string& flag, const std::string& sprite, const std::string& group, Callback take);
  void ApplyGameMode();

  RoomSetup setup_;
  std::string short_name_;
  std::deque<Zone> zones_;
  std::vector<Hooks> hooks_;
  Script on_entry_;  // what the rows add to PreOpen
};

}  // namespace kit
