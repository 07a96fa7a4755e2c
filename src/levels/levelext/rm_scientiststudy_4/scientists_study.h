#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The scientist's study: a test chair with a travelling bag on it, a calendar over a box, and a cupboard.
class ScientistsStudy final : public kit::Room {
 public:
  explicit ScientistsStudy(Level& level);

 private:
  void Build() override;
  void AddArmchair();
  kit::Step AddBagSearch(kit::Zone& armchair);
  void AddCalendar();
  void AddCupboard();
};

}  // namespace levelext
