#pragma once

#include <string>

#include "playtest/solvers/saved_board.h"

namespace playtest {

// For a sequence lock whose buttons are named prefix, number, suffix.
template <class Code>
Solver SequenceSolver(std::string prefix, std::string suffix = {}) {
  return [=](Player& player, const Challenge& challenge) {
    const auto board = SavedBoard<Code>(player, challenge);
    for (const int number : Code::ORDER) {
      if (!board.IsLit(number)) player.Click(Join(prefix, number, suffix));
    }
  };
}

void SolveNavigator(Player& player, const Challenge& challenge);
void SolveKeysCase(Player& player, const Challenge& challenge);

}  // namespace playtest
