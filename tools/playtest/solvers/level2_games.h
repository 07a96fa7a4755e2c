/*
 * Declares four solvers in the form that a solver table stores, taking a player and a challenge.
 */
#pragma once

#include "playtest/solvers/solver.h"

namespace playtest {

void SolveBomb(Player& player, const Challenge& challenge);
void SolveWall(Player& player, const Challenge& challenge);
void SolvePursue(Player& player, const Challenge& challenge);
void SolveVases(Player& player, const Challenge& search);

}  // namespace playtest
