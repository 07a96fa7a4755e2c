#pragma once

#include "playtest/solvers/solver.h"

// The puzzles and code locks in the bonus chapter's halls.
namespace playtest {

void SolveCanteen(Player& player, const Challenge& challenge);
void SolveShopWindow(Player& player, const Challenge& challenge);
void SolveGears(Player& player, const Challenge& challenge);
void SolveKeypad(Player& player, const Challenge& challenge);
void SolveButtonLock(Player& player, const Challenge& challenge);
void SolveTravellingBag(Player& player, const Challenge& challenge);

}  // namespace playtest
