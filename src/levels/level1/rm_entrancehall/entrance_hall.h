#pragma once

#include "levels/kit/room.h"

namespace level1 {

// The first room inside the observatory: a sealed door, a model of the solar system, a showcase and the star room.
class EntranceHall final : public kit::Room {
 public:
  explicit EntranceHall(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddParrot();
  void AddStarRoomView();
  void AddHallDoor();
  void AddSolarSystem();
  void AddPlanetary(kit::Zone& model);
  void AddShowcase();
};

}  // namespace level1
