#pragma once

#include "playtest/solvers/solver.h"

// The puzzles in the zones of chapter 1's yard and study.
namespace playtest {

void SolveThicket(Player& player, const Challenge& challenge);
void SolveGlobe(Player& player, const Challenge& challenge);

}  // namespace playtest
