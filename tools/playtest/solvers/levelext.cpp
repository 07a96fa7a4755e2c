// Which solver wins each search and puzzle of the bonus chapter.
#include "playtest/solvers/levelext_games.h"
#include "playtest/solvers/levelext_halls.h"
#include "playtest/solvers/searches.h"
#include "playtest/solvers/solver.h"

namespace playtest {

SolverTable LevelExtSolvers() {
  SolverTable solvers;

  // Searches.
  solvers["evidence_4"] = TaskListWith({"obj_evidence_4_photo_1_clk", "obj_evidence_4_photo_2_clk",
                                        "obj_evidence_4_photo_3_clk", "obj_evidence_4_photo_4_clk"});
  solvers["commercial"] = SolveCommercial;
  solvers["blazon"] = SolveTaskList;
  solvers["microscopic"] = SolveTaskList;

  // Minigames.
  solvers["bus_4"] = SolveBusMaze;
  solvers["telescope"] = SolveConstellations;
  solvers["cupboard"] = SolveCupboardLock;
  solvers["final_4"] = SolveDuel;

  // Puzzles and small searches in zones.
  solvers["canteen"] = SolveCanteen;
  solvers["shopwindow"] = SolveShopWindow;
  solvers["gears"] = SolveGears;
  solvers["clk_code_4"] = SolveKeypad;
  solvers["clk_picking"] = SolveButtonLock;
  solvers["mini_ho_armchair_4"] = SolveTravellingBag;

  return solvers;
}

}  // namespace playtest
