#pragma once

#include "levels/kit/room.h"

namespace level2 {

// The house's kitchen, where even the refrigerator is locked.
class Kitchen final : public kit::Room {
 public:
  explicit Kitchen(Level& level);

 private:
  void Build() override;
  void AddStool();
  void AddRefrigerator();
  void AddCupboard();
  void AddSink();
};

}  // namespace level2
