#pragma once

#include "levels/kit/room.h"

namespace level2 {

// The house on the outskirts, seen from its garden.
class House final : public kit::Room {
 public:
  explicit House(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddDoor();
  void AddGarage();
  void AddGrill();
  void AddTrailer();
  void AddGardenDecoration();
};

}  // namespace level2
