/*
 * Plays one search and four minigames of the bonus chapter; LevelExtSolvers enters these functions
 * in its table of solvers.
 */
#pragma once

#include "playtest/solvers/solver.h"

namespace playtest {

void SolveCommercial(Player& player, const Challenge& search);

void SolveBusMaze(Player& player, const Challenge& challenge);
void SolveConstellations(Player& player, const Challenge& challenge);
void SolveCupboardLock(Player& player, const Challenge& challenge);
void SolveDuel(Player& player, const Challenge& challenge);

}  // namespace playtest
