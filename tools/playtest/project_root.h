#pragma once

#include <filesystem>

namespace playtest {

// The checkout that this program was built from.
std::filesystem::path ProjectRoot();

}  // namespace playtest
