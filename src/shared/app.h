#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "shared/profile_state.h"

class Level;

// A level's start module: adds its widgets and hands its locations to the core.
using LevelStart = std::function<void(Level& level, const std::optional<std::string>& parameter)>;
// The levels that can be started, by name: "menu", "level1" and so on.
using LevelCatalog = std::map<std::string, LevelStart, std::less<>>;

// The game for one run of the application. It holds what outlasts a level.
class App final : public platform::Game {
 public:
  App(platform::Platform& platform, LevelCatalog levels);
  ~App() override;

  void Start(const platform::LevelRequest& request) override;
  void EndLevel() override;

  platform::Platform& platform() const { return platform_; }
  ProfileState& state() { return state_; }
  Level* level() const { return level_.get(); }  // null between levels

 private:
  platform::Platform& platform_;
  LevelCatalog levels_;
  ProfileState state_;
  std::unique_ptr<Level> level_;
};
