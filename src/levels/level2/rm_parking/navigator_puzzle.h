/*
 * Joins the board's rules to the sprites of the map puzzle, with Lift, Carry and Drop as the
 * stages of one drag.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level2/rm_parking/navigator_rules.h"

namespace level2 {

class NavigatorPuzzle final : public kit::Puzzle<NavigatorBoard> {
 public:
  explicit NavigatorPuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Skip() override;
  void PreClose() override;

  void Lift(int piece);
  void Carry(int piece);
  void Drop(int piece);
  bool PlaceUnderProbe(int piece);
};

}  // namespace level2
