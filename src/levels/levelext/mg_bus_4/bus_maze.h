#pragma once

#include "levels/kit/puzzle.h"
#include "levels/levelext/mg_bus_4/rules.h"

namespace levelext {

// The minigame that unlocks the bus on the hill.
class BusMaze final : public kit::Puzzle<BusBoard> {
 public:
  BusMaze(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;

  void OfferArrows();
  void Drive(Direction way);
  Obj Arrow(Direction way) const { return obj(Join("obj_bus_4_arrow", static_cast<int>(way))); }
};

}  // namespace levelext
