#pragma once

#include "levels/kit/room.h"

namespace level2 {

// The car park behind the doctor's practice, where a quad bike stands with its engine running.
class Parking final : public kit::Room {
 public:
  explicit Parking(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddQuadBike();
  void AddHatch();
  void AddPowerPanel();
  void AddSign();
};

}  // namespace level2
