#pragma once

#include "levels/kit/room.h"

namespace level2 {

// The doctor's study, where the player is locked in.
class Study final : public kit::Room {
 public:
  explicit Study(Level& level) : Room(level, {.name = "rm_psychologiststudy_2"}) {}

 private:
  void Build() override {}
};

}  // namespace level2
