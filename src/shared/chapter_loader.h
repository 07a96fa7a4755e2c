#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/location.h"
#include "shared/module.h"
#include "shared/profile_state.h"

// One row of a chapter's progress table: {flag}, or {flag, room, prerequisites}.
struct ProgressRule {
  std::string flag;
  std::string room;
  std::vector<std::string> prerequisites;
};

// All that a chapter's start module tells the core.
struct ChapterTables {
  std::string level;
  ProgressType type = ProgressType::Std;
  std::string start_room;
  LocationFactory inventory;  // the compound items, named "<level>_inv"; may be empty
  std::vector<LocationFactory> rooms;
  std::vector<LocationFactory> menu_rooms;        // the menu level's pages that can be visited from this chapter
  std::vector<ProgressRule> progress_names_room;  // in story order, which hints and the rebuilding of a save follow
};

struct RoomRelation {
  std::string exitroom;  // where a search returns to
};

namespace common {

// Where a developer key leads: to a chapter, with every flag before `prg_elem` done.
struct CheaterKey {
  std::string level;
  std::string prg_elem;
  std::string startroom;
};

// Loads a chapter's locations from its tables and rebuilds the saved game.
class ChapterLoader : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // `key` is the start module's parameter: the number of the developer key that led here, if one did.
  void LevelLoad(ChapterTables tables, const std::optional<std::string>& key);
  // Makes each location, loads its tree from the level's folder, parks it and runs its Init. Gives their names.
  std::vector<std::string> LoadLocations(std::string_view level_name, std::span<const LocationFactory> factories);

  void SetCheaterKeyF(int number, CheaterKey key);
  const CheaterKey* FindCheaterKey(int number) const;

  // The story being played. Nothing in the menu level, and until the saved progress has been queued.
  std::optional<ProgressType> current() const { return current_; }

  // The chapter's tables; all empty in the menu level.
  const std::string& name() const { return tables_.level; }
  const std::string& start_room() const { return tables_.start_room; }
  const std::vector<std::string>& room_names() const { return room_names_; }
  const std::vector<ProgressRule>& progress_names_room() const { return tables_.progress_names_room; }
  const std::vector<std::string>& progress_names() const { return progress_names_; }
  Location* inventory() const { return inventory_; }
  RoomRelation& relation(std::string_view location) { return relations_[std::string(location)]; }

 private:
  struct Unloaded {
    std::unique_ptr<Location> location;
    std::string path;  // of its scene file
  };
  std::vector<Unloaded> MakeLocations(std::string_view level_name, std::span<const LocationFactory> factories);
  std::vector<std::string> LoadLocations(std::vector<Unloaded> locations);

  void RestoreProgress(const std::optional<std::string>& key);
  void ResetChapter(const CheaterKey& key);

  ChapterTables tables_;
  std::vector<std::string> room_names_;
  std::vector<std::string> progress_names_;
  ByName<RoomRelation> relations_;
  Location* inventory_ = nullptr;
  std::optional<ProgressType> current_;
  ByName<CheaterKey> cheater_key_f_;  // by the key's number as text, which is how a level start carries it
};

}  // namespace common
