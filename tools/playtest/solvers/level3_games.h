#pragma once

#include "playtest/solvers/solver.h"

namespace playtest {

void SolveWarehouses(Player& player, const Challenge& challenge);
void SolveCatalogues(Player& player, const Challenge& challenge);
void SolveSafes(Player& player, const Challenge& challenge);
// Fails when the walker is caught, so a win also shows that the lights left a safe way.
void SolveStealth(Player& player, const Challenge& challenge);

}  // namespace playtest
