#pragma once

#include "levels/kit/room.h"

namespace level1 {

// Behind the observatory, where a ladder up a tree is the only way onto the tower.
class Backyards final : public kit::Room {
 public:
  explicit Backyards(Level& level);

 private:
  void Build() override;
  void AddTree();
  void AddBench();
  void AddStairs();
};

}  // namespace level1
