// Which solver wins each search and puzzle of chapter 1.
#include "playtest/solvers/level1_minigames.h"
#include "playtest/solvers/level1_zones.h"
#include "playtest/solvers/searches.h"
#include "playtest/solvers/solver.h"
#include "playtest/solvers/toolbox.h"

namespace playtest {

void SolvePlanetary(Player& player, const Challenge& challenge);

SolverTable Level1Solvers() {
  SolverTable solvers;

  // Searches.
  solvers["glovecompartment"] = SolveTaskList;
  solvers["mystery"] = SolveItemPanel;
  solvers["narrative"] = TaskListWith({"obj_narrative_clk_dictaphone"});
  solvers["starroom"] = SolveTaskList;

  // Minigames.
  solvers["entrance"] = SolveEntrance;
  solvers["doors"] = SolveDoors;
  solvers["studies"] = SolveStudies;

  // Puzzles and small searches in zones.
  solvers["planetary"] = SolvePlanetary;
  solvers["thicket"] = SolveThicket;
  solvers["globe"] = SolveGlobe;

  // Puzzles and small searches in close-ups.
  solvers["toolbox"] = SolveToolbox;

  return solvers;
}

}  // namespace playtest
