#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "playtest/player.h"

namespace playtest {

// A search or puzzle that is on screen and not yet won.
struct Challenge {
  // What its names are built from: "doors", in a replay "doors_scr", and for a small search "mini_ho_<host>".
  // A code lock that is no puzzle goes by its flag, "clk_picking".
  std::string stem;
  std::string host;  // the location, zone or close-up that shows it

  std::string win_flag() const { return stem.starts_with("clk_") ? stem : "win_" + stem; }
  bool replay() const { return stem.ends_with("_scr"); }
};

// Wins by pointer, from any state that a player can bring about, with no hint or skip. It may read anything. It is
// called with the input free and nothing in the way, and may return right after the winning move.
using Solver = std::function<void(Player&, const Challenge&)>;
// By the story's stem; a replay has the same solver.
using SolverTable = std::map<std::string, Solver, std::less<>>;

SolverTable Level1Solvers();
SolverTable Level2Solvers();
SolverTable Level3Solvers();
SolverTable LevelExtSolvers();

std::optional<Challenge> ChallengeOnScreen(Player& player);
// Wins what is on screen, and waits until the game has noted that.
void Solve(Player& player);

}  // namespace playtest
