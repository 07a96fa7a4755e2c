/*
 * Declares the puzzle that joins the key case's rules to its scene objects; skipping it takes the
 * same path as solving it.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level2/level2_inv/keys_case_rules.h"

namespace level2 {

class KeysCasePuzzle final : public kit::Puzzle<KeysCaseBoard> {
 public:
  explicit KeysCasePuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Skip() override { OpenTheCase(); }

  void Slide(int tile);
  void OpenTheCase();
  Vec2 Centre(int cell) const;
};

}  // namespace level2
