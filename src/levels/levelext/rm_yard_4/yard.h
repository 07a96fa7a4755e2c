#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The observatory's yard, where a winter fair has been struck still. The way on is through a window.
class Yard final : public kit::Room {
 public:
  explicit Yard(Level& level);

 private:
  void Build() override;
  void AddSellingSpot();
  void AddFrozenBag();
  void AddFlowerbed();
  void AddWindow();
  void AddStack(kit::Zone& window);
  void AddRocket();
  void CountVisit();
};

}  // namespace levelext
