#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "desktop/stand_ins.h"

namespace desktop {

// The game's own stand-ins: its catalogue of effects, ambience and voices, and its music with a General MIDI sound
// font, read from the first of the asset folders that has each.
std::unique_ptr<StandInSource> GameSounds(std::vector<std::filesystem::path> asset_dirs);

}  // namespace desktop
