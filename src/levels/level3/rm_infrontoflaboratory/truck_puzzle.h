/*
 * Connects the board rules of TruckBoard with the chip sprites, and opens the truck's door when
 * the order is right.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level3/rm_infrontoflaboratory/truck_rules.h"

namespace level3 {

class TruckPuzzle final : public kit::Puzzle<TruckBoard> {
 public:
  explicit TruckPuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Skip() override;

  void Press(int chip);
  void OpenDoor();
};

}  // namespace level3
