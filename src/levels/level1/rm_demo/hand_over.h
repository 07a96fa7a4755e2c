#pragma once

#include "levels/kit/place.h"

namespace level1 {

// A black room that moves the story on to chapter 2. A save made here resumes here, so the hand-over cannot be lost.
class HandOver final : public kit::Stage {
 public:
  explicit HandOver(Level& level) : Stage(level, "rm_demo") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
};

}  // namespace level1
