/*
 * Declares the arrow puzzle played on a DuctBoard: AddArrow fills the board, Walk plays it, and
 * ComeOut or Reset follows.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level3/rm_yard_3/duct_rules.h"

namespace level3 {

class DuctPuzzle final : public kit::Puzzle<DuctBoard> {
 public:
  explicit DuctPuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Reset() override;
  void Skip() override;

  void AddArrow(int direction);
  void Walk();
  void ComeOut();
};

}  // namespace level3
