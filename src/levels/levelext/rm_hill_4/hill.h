#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The road below the observatory in winter: a school bus, a three-wheeler, and a fire that bars the way up.
class Hill final : public kit::Room {
 public:
  explicit Hill(Level& level);

 private:
  void Build() override;
  void AddThreeWheeler();
  void AddFire();
  void AddBus();
  void AddBusLock(kit::Zone& bus);
  void AddBusDoor(kit::Zone& bus);
  void AddFence();
};

}  // namespace levelext
