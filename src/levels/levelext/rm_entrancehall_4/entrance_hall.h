#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The observatory's entrance hall as a museum: a table, a shop window, a satellite, and two locked doors.
class EntranceHall final : public kit::Room {
 public:
  explicit EntranceHall(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddExtensionTable();
  void AddShopWindow();
  void AddHallDoor();
  void AddPlanetariumDoor();
  void AddSatellite();
};

}  // namespace levelext
