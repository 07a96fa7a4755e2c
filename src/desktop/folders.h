#pragma once

#include <filesystem>

// Where the game's and the player's files are. A folder that cannot be told throws std::runtime_error.
namespace desktop {

// Beside the program, under its install prefix, or in the source tree that it was built in.
std::filesystem::path AssetsFolder();

// The player's XDG folders; the first two are the game's own folder inside them.
std::filesystem::path DataFolder();
std::filesystem::path ConfigFolder();
std::filesystem::path DocumentsFolder();

}  // namespace desktop
