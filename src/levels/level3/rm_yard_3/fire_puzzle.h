/*
 * Declares the screen side of the FireBoard lock; solving it and skipping it share one ending,
 * OpenDoor.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level3/rm_yard_3/fire_rules.h"

namespace level3 {

class FirePuzzle final : public kit::Puzzle<FireBoard> {
 public:
  explicit FirePuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Skip() override { OpenDoor(); }

  void Turn(int disc);
  void OpenDoor();
  double AngleOf(int disc) const;
};

}  // namespace level3
