/*
 * Runs a search by pairs as a two-press cycle on saved state. The first press stores a half and
 * plays Hold; the second clears it and plays Match or Miss.
 */
#include "levels/kit/pair_search.h"

#include <algorithm>

namespace kit {

void PairSearch::SetPairs(std::vector<Pair> pairs) {
  pairs_ = std::move(pairs);
  for (int pair = 1; pair <= std::ssize(pairs_); ++pair) {
    for (const Half half : {Half{pair, 1}, Half{pair, 2}}) {
      BindPress(ObjectOf(half), {Call([this, half] { Pick(half); })});
    }
  }
}

void PairSearch::Pick(Half half) {
  if (IsMatched(half.pair)) return;
  const std::optional<Half> held = Held();
  if (!held) {
    SaveHeld(half);
    return RunLocked(Hold(half));
  }
  SaveHeld({});
  // With {2, 1} held, only {2, 2} matches; pressing {2, 1} again is a miss.
  RunLocked(half == held->partner() ? Match(*held, half) : Miss(*held, half));
}

void PairSearch::SaveHeld(Half half) {
  Save("held_pair", half.pair);
  Save("held_side", half.side);
}

std::optional<PairSearch::Half> PairSearch::Held() const {
  const Half half{Saved("held_pair"), Saved("held_side")};
  // The cleared state {0, 0} fails this range test and so reads as nothing held.
  if (half.pair < 1 || half.pair > std::ssize(pairs_) || (half.side != 1 && half.side != 2)) return std::nullopt;
  return half;
}

int PairSearch::PairsLeft() const {
  return static_cast<int>(std::ranges::count_if(pairs_, [this](const Pair& pair) { return !IsFound(pair.task); }));
}

}  // namespace kit
