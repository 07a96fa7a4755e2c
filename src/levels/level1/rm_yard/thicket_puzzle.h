/*
 * Declares the thicket puzzle over a ThicketBoard; skipping and solving share one ending, since
 * Skip goes straight to ClearBranches.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level1/rm_yard/thicket_rules.h"

namespace level1 {

class ThicketPuzzle final : public kit::Puzzle<ThicketBoard> {
 public:
  explicit ThicketPuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Reset() override;
  void Skip() override { ClearBranches(); }

  void Pick(int branch);
  void ClearBranches();
};

}  // namespace level1
