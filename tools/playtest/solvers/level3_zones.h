#pragma once

#include "playtest/solvers/solver.h"

// The puzzles in chapter 3's zones.
namespace playtest {

void SolveTruck(Player& player, const Challenge& challenge);
void SolveFireDiscs(Player& player, const Challenge& challenge);
void SolveDuct(Player& player, const Challenge& challenge);

}  // namespace playtest
