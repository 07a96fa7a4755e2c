/*
 * Declares the solver that wins the toolbox by dragging its pieces.
 */
#pragma once

#include "playtest/solvers/solver.h"

namespace playtest {

void SolveToolbox(Player& player, const Challenge& challenge);

}  // namespace playtest
