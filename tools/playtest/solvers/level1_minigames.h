/*
 * Declares the solvers that play chapter 1's minigames through a Player.
 */
#pragma once

#include "playtest/solvers/solver.h"

namespace playtest {

void SolveEntrance(Player& player, const Challenge& challenge);
void SolveDoors(Player& player, const Challenge& challenge);
void SolveStudies(Player& player, const Challenge& challenge);

}  // namespace playtest
