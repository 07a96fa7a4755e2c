#pragma once

#include "levels/kit/room.h"

namespace level2 {

// The doctor's study, where the player is locked in.
class Study final : public kit::Room {
 public:
  explicit Study(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddBookcase();
  void AddSecondSafe(kit::Zone& bookcase);
  void AddCodeLock(kit::Zone& bookcase);
  void AddDrawer();
  void AddDoor();
  void AddPlantPot();
  void AddVases();

  bool safe_about_to_open_ = false;  // from the code lock's win until its zone has gone and the safe has swung open
};

}  // namespace level2
