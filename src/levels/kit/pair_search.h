#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "levels/kit/search.h"

namespace kit {

// A search for things that belong together: a press holds one, and the next press either makes the pair or lets it go.
// The held half is saved; a pair counts as matched once its task has been found.
class PairSearch : public Search {
 protected:
  using Search::Search;

  struct Pair {
    std::string task;                    // the search adds it, and finds it in Match
    std::array<std::string, 2> objects;  // what is pressed
  };
  struct Half {
    int pair;  // from 1, in the order given to SetPairs
    int side;  // 1 or 2

    Half partner() const { return {pair, 3 - side}; }
    friend bool operator==(Half, Half) = default;
  };

  // In Build, after the tasks: it takes over the presses of the objects.
  void SetPairs(std::vector<Pair> pairs);

  // What a first press, a right second one and a wrong second one play, with input locked. Match has to find the
  // pair's tasks. In Miss the second half may be the held one itself.
  virtual Script Hold(Half half) = 0;
  virtual Script Match(Half held, Half second) = 0;
  virtual Script Miss(Half held, Half second) = 0;

  const Pair& PairOf(Half half) const { return pairs_[half.pair - 1]; }
  const std::string& ObjectOf(Half half) const { return PairOf(half).objects[half.side - 1]; }
  std::optional<Half> Held() const;
  bool IsMatched(int pair) const { return IsFound(pairs_[pair - 1].task); }
  int PairsLeft() const;

 private:
  void Pick(Half half);
  void SaveHeld(Half half);

  std::vector<Pair> pairs_;
};

}  // namespace kit
