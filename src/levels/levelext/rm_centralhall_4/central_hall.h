#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The hall under the dome: the telescope, an armillary sphere, a parrot's cage, an exhibit case and a hidden hatch.
class CentralHall final : public kit::Room {
 public:
  explicit CentralHall(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddTelescope();
  void AddArmillarySphere();
  void AddExhibitCase();
  void AddCage();
};

}  // namespace levelext
