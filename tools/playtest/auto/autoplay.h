#pragma once

#include <string>

#include "playtest/auto/pilot.h"

// The commands that play by themselves. The first two go on until `flag` is done or, when it is empty, to the chapter's
// end; when they get stuck they throw, and say where.
namespace playtest {

// Does what the hint button shows, and skips puzzles.
void FollowHints(Player& player, Onlookers onlookers, const std::string& flag);
// Plays without hints, in an order of its own that the seed decides.
void Roam(Player& player, Onlookers onlookers, const std::string& flag);
// Presses, drags and strikes keys without waiting for anything. It may stop in the middle of an action.
void Mash(Player& player, Onlookers onlookers, double seconds);

}  // namespace playtest
