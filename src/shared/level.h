#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "shared/level_parts.h"
#include "shared/module.h"

class Location;

// Lives from one level start to the next, and owns every module: services, widgets and locations.
class Level final : public CoreModule {
 public:
  Level(App& app, const LevelPartsMaker& make_parts);
  ~Level() override;

  // Once the core has started: starts its parts (the listeners of the layers above, the scene files' actions).
  void StartParts();
  // What the layers above the core add to this level.
  LevelParts& parts() const { return *parts_; }

  Location& AddLocation(std::unique_ptr<Location> location);
  // Null for a name that this level has not loaded.
  Location* FindLocation(std::string_view name) const;

 private:
  friend class CoreModule;
  struct Services;

  App& app_;
  std::unique_ptr<Services> services_;
  // Made after the core's services, and ended before them.
  std::unique_ptr<LevelParts> parts_;
  std::vector<std::unique_ptr<Location>> locations_;
};
