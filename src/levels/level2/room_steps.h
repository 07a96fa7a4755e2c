#pragma once

#include <string_view>

#include "levels/kit/script.h"

// Steps that the chapter's rooms and items have in common.
namespace level2 {

// Plays an animation in the place of a resting picture, and then brings that back.
kit::Step PlayInstead(std::string_view animation, std::string_view at_rest);
// A light that dims and brightens for ever.
kit::Step Flicker(std::string_view light, double period = 2);
// For the hooks of a closing zone: waits on the room's timer, which runs once the zone is gone, and lets no press in
// between.
kit::Step AwaitRoom(std::string_view timer);

}  // namespace level2
