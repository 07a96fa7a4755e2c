#pragma once

#include <optional>
#include <string>

class Level;

// The mystery room, where every search and minigame of the story can be played again.
namespace levelscr {

void Start(Level& level, const std::optional<std::string>& parameter);

}  // namespace levelscr
