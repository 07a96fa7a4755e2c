#pragma once

#include "levels/kit/room.h"

namespace level2 {

// Behind the front door: the mother in her trance, and the locked doors of the kitchen and the nursery.
class Hallway final : public kit::Room {
 public:
  explicit Hallway(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddKitchenDoor();
  void AddNurseryDoor();
  void AddClock();
  void AddShelf();
  void AddCabinet();
  void AddDrawer(kit::Zone& cabinet);
};

}  // namespace level2
