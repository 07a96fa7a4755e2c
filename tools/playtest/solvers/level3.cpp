// Which solver wins each search and puzzle of chapter 3.
#include "playtest/solvers/level3_games.h"
#include "playtest/solvers/level3_zones.h"
#include "playtest/solvers/searches.h"
#include "playtest/solvers/solver.h"

namespace playtest {

SolverTable Level3Solvers() {
  SolverTable solvers;

  // Searches.
  solvers["body"] = SolveTaskList;
  solvers["posters"] = SolveTaskList;
  solvers["warehouses"] = SolveWarehouses;
  solvers["superfight_3"] = SolveTaskList;

  // Minigames.
  solvers["catalogues"] = SolveCatalogues;
  solvers["safes"] = SolveSafes;
  solvers["stealth"] = SolveStealth;

  // Puzzles and small searches in zones.
  solvers["vagon"] = SolveTruck;
  solvers["fire"] = SolveFireDiscs;
  solvers["ventilation"] = SolveDuct;

  return solvers;
}

}  // namespace playtest
