#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Seconds for a full recharge in the two easier and the two harder difficulties; the game has a default for each.
struct RechargeSeconds {
  std::optional<double> casual;
  std::optional<double> adv;
};

// An empty link leads nowhere.
struct GameLink {
  std::string mac;
  std::string other;
};

// The versions of the build, and the values of assets/config.xml.
struct GameConfig {
  std::string project_version;
  std::string engine_version;
  int visible_inventory_slots = 7;
  RechargeSeconds hint;
  RechargeSeconds skip;
  std::vector<GameLink> more_games;  // by slot of the more-games page; a slot beyond the end has no link
};

// An empty path gives the defaults. A bad file throws LoadError.
GameConfig ReadGameConfig(const std::filesystem::path& file);

}  // namespace platform
