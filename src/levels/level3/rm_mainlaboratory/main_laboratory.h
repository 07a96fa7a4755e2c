#pragma once

#include "levels/kit/room.h"

namespace level3 {

// The last room of the story: three films, with the fight and the grenade between them, and then the credits.
class MainLaboratory final : public kit::Room {
 public:
  explicit MainLaboratory(Level& level);

 private:
  void Build() override;
  void AddFight();
  void AddEnding();
};

}  // namespace level3
