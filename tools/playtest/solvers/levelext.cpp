// Which solver wins each search and puzzle of the bonus chapter.
#include "playtest/solvers/levelext_halls.h"
#include "playtest/solvers/solver.h"

namespace playtest {

SolverTable LevelExtSolvers() {
  SolverTable solvers;

  // Searches.

  // Minigames.

  // Puzzles and small searches in zones.
  solvers["canteen"] = SolveCanteen;
  solvers["shopwindow"] = SolveShopWindow;
  solvers["gears"] = SolveGears;
  solvers["clk_code_4"] = SolveKeypad;
  solvers["clk_picking"] = SolveButtonLock;
  solvers["mini_ho_armchair_4"] = SolveTravellingBag;

  // Puzzles and small searches in close-ups.

  return solvers;
}

}  // namespace playtest
