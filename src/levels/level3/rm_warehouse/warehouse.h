#pragma once

#include "levels/kit/room.h"

namespace level3 {

// A store off the yard: a safe, a locker and a shutter, each opened by a sign from the samples storage or the
// catalogue.
class Warehouse final : public kit::Room {
 public:
  explicit Warehouse(Level& level);

 private:
  void Build() override;
};

}  // namespace level3
