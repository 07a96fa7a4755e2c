#pragma once

#include "levels/kit/room.h"

namespace level3 {

// Outside the laboratory's fence, where the chapter starts. The tap washes the truck, and the truck holds the bolt
// cutter.
class Forecourt final : public kit::Room {
 public:
  explicit Forecourt(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddHydrant();
  void AddPipe();
  void AddTruck();
  void AddFence();
};

}  // namespace level3
