#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The last room: the boy is cut loose from the machine, the last puzzle stops it, and the story ends.
class HallOfMindPower final : public kit::Room {
 public:
  explicit HallOfMindPower(Level& level);

 private:
  void Build() override;
};

}  // namespace levelext
