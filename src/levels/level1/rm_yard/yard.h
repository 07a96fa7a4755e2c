#pragma once

#include "levels/kit/room.h"

namespace level1 {

// In front of the observatory, whose door opens to an amulet with five stars.
class Yard final : public kit::Room {
 public:
  explicit Yard(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddThicket();
  void AddObservatoryDoor();
  void AddStatue();
  void AddPost();
  void AddBike();
  void AddPuddle();

  void CountVisit();
  void ShowTheMan();

  bool birds_fly_ = false;
};

}  // namespace level1
