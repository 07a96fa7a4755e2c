#pragma once

#include <string_view>

#include "levels/kit/script.h"

namespace level1 {

// The parrot, who moves from the entrance hall to the central hall, says one of its lines. Its press area takes no
// input until the line is over.
kit::Step ParrotSpeaks(std::string_view press_area, std::string_view timer);

}  // namespace level1
