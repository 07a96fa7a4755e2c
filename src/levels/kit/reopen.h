#pragma once

#include <string>
#include <string_view>

#include "levels/kit/zone.h"

namespace kit {

// For a room's `open` hook. When the player has just won the puzzle behind the zone, the zone opens by itself, once.
Step ReopenAfterWin(const Zone& zone, std::string win_flag, std::string_view timer);

}  // namespace kit
