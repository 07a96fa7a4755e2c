// Which solver wins each search and puzzle of the bonus chapter.
#include "playtest/solvers/solver.h"

namespace playtest {

SolverTable LevelExtSolvers() {
  SolverTable solvers;

  // Searches.

  // Minigames.

  // Puzzles and small searches in zones.

  // Puzzles and small searches in close-ups.

  return solvers;
}

}  // namespace playtest
