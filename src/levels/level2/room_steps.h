#pragma once

#include <string_view>

#include "levels/kit/script.h"

// Steps that the chapter's rooms and items have in common.
namespace level2 {

// Plays an animation in the place of a resting picture, and then brings that back.
kit::Step PlayInstead(std::string_view animation, std::string_view at_rest);

}  // namespace level2
