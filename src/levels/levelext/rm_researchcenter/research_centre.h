#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The order's research centre: a capsule, a microscope, and the coded doors to the study and the hall of mind power.
class ResearchCentre final : public kit::Room {
 public:
  explicit ResearchCentre(Level& level);

 private:
  void Build() override;
  void AddStudyEntrance();
  void AddKeypad(kit::Zone& zone);
  void AddCapsule();
  void AddMicroscope();
  void AddDoorBlock();
  void AddButtonLock(kit::Zone& zone);
};

}  // namespace levelext
