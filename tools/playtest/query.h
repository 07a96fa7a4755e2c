#pragma once

#include <span>
#include <string>

#include "playtest/player.h"

namespace playtest {

// The answer to what a script prints or expects: `NAME KEY`, `room`, `zones`, `inventory`, `sounds` or `state PATH`.
// Lists are separated by blanks. `sounds` are the file names of those played since it was last asked for.
std::string Query(Player& player, std::span<const std::string> what);

}  // namespace playtest
