#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "playtest/player.h"

namespace playtest {

// The fewest moves that solve a puzzle's rules, found breadth first. Throws when there are none.
//   expand(board, reach) calls reach(move, next_board) for each move that can be made;
//   key(board) gives something ordered that tells boards apart; board.Solved() ends the search.
template <class Move, class Board>
std::vector<Move> ShortestPath(const Board& start, auto expand, auto key) {
  struct Step {
    Board board;
    size_t from;
    Move move;
  };
  std::vector<Step> steps{{start, 0, Move{}}};
  std::set<decltype(key(start))> seen{key(start)};
  for (size_t at = 0; at < steps.size(); ++at) {
    const Board board = steps[at].board;
    if (board.Solved()) {
      std::vector<Move> path;
      for (size_t step = at; step != 0; step = steps[step].from) path.push_back(steps[step].move);
      std::ranges::reverse(path);
      return path;
    }
    expand(board, [&](const Move& move, const Board& next) {
      if (seen.insert(key(next)).second) steps.push_back({next, at, move});
    });
  }
  throw PlayError("expected a way to win the puzzle from here, but there is none");
}

}  // namespace playtest
