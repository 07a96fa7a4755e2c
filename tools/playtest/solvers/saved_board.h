#pragma once

#include "playtest/solvers/solver.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"

namespace playtest {

// A puzzle's board as its last move has left it.
template <class Board>
Board SavedBoard(Player& player, const Challenge& challenge) {
  player.WaitUntil("the move to end", [&] { return !player.level().ui().IsInputLocked(); });
  const ProgressEntry* entry = player.level().progress().Find(challenge.win_flag());
  const std::optional<Board> board = entry ? entry->Load<Board>() : std::nullopt;
  if (!board) throw PlayError(Join("expected a valid board in ", challenge.win_flag()));
  return *board;
}

}  // namespace playtest
