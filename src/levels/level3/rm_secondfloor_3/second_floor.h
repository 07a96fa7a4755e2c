#pragma once

#include "levels/kit/room.h"

namespace level3 {

// The corridor that joins the samples storage, the lift shaft to the basement and the main laboratory.
class SecondFloor final : public kit::Room {
 public:
  explicit SecondFloor(Level& level);

 private:
  void Build() override;
  void AddLiftShaft();
  void AddSlidingDoors();
  void AddLaboratoryDoor();
  void AddVendingMachine();
  void AddCatalogue();
  void AddCataloguePuzzle(kit::Zone& catalogue);
};

}  // namespace level3
