#pragma once

#include "levels/kit/room.h"

namespace level3 {

// The laboratory's yard, with the ways into the warehouse and up to the second floor.
class Yard final : public kit::Room {
 public:
  explicit Yard(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddLoader();
  void AddFirePoint();
  void AddWarehouseDoor();
  void AddVentilation();
  void AddTrailer();
  void AddFireLadder();
};

}  // namespace level3
