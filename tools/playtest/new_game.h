#pragma once

#include "playtest/player.h"

namespace playtest {

// From the launch to the main menu, giving the consent and making the first profile where the game asks for them.
void ReachMainMenu(Player& player);

// Goes on from there to the first room of the story, in the player's difficulty. The profile must not have begun it.
void StartNewGame(Player& player);

}  // namespace playtest
