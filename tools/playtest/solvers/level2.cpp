// Which solver wins each search and puzzle of chapter 2.
#include "levels/level2/sequence_lock.h"
#include "playtest/solvers/level2_games.h"
#include "playtest/solvers/level2_zones.h"
#include "playtest/solvers/searches.h"
#include "playtest/solvers/solver.h"

namespace playtest {

SolverTable Level2Solvers() {
  SolverTable solvers;

  // Searches.
  solvers["vase"] = SolveVases;
  solvers["drawer"] = TaskListWith({"obj_drawer_pencilcase_clk", "obj_drawer_sticker_clk", "obj_drawer_address"});
  solvers["garage"] = SolveTaskList;
  solvers["refridgerating"] = SolveTaskList;

  // Minigames.
  solvers["bomb"] = SolveBomb;
  solvers["wall"] = SolveWall;
  solvers["pursue"] = SolvePursue;

  // Puzzles and small searches in zones.
  solvers["digitals"] = SequenceSolver<level2::SafeCode>("spr_digitals_mmg_butto_", "_press");
  solvers["navigate"] = SolveNavigator;
  solvers["code"] = SequenceSolver<level2::FridgeCode>("spr_refrigerator_object_");

  // Puzzles and small searches in close-ups.
  solvers["keyscase"] = SolveKeysCase;

  return solvers;
}

}  // namespace playtest
