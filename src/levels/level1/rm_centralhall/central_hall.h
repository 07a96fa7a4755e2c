#pragma once

#include "levels/kit/room.h"

namespace level1 {

// Under the observatory's dome: the ghost turns out to be a trick, and Ann is found and lost again. No item can be
// used in its zones until the baton has brought the ghost down.
class CentralHall final : public kit::Room {
 public:
  explicit CentralHall(Level& level);

 private:
  void Build() override;
  void AddGhost();
  void AddSecret();
  void AddMonster();
  void AddParrot();
  void AddStudyDoor();
  void AddIronDoor();
  void AddTelescope();
  void AddClock();

  kit::Step fly_parrot();
  void girl_anim();
  void Knock();
};

}  // namespace level1
