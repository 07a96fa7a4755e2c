// Which solver wins each search and puzzle of chapter 3.
#include "playtest/solvers/solver.h"

namespace playtest {

SolverTable Level3Solvers() {
  SolverTable solvers;

  // Searches.

  // Minigames.

  // Puzzles and small searches in zones.

  // Puzzles and small searches in close-ups.

  return solvers;
}

}  // namespace playtest
