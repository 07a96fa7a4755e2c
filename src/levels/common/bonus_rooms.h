#pragma once

#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

// Visits to the achievements and collection pages during play. They leave the room to resume in as it is.
class BonusRooms : public Module {
 public:
  using Module::Module;

  // "rm_achievements", "rm_collectibles" or "rm_collectibles2".
  static bool IsBonusRoom(std::string_view room);

  void EnterBonusRm(std::string_view room);
  // Brings the interface back; the page calls it as it closes.
  void ExitBonusRm();

 private:
  void SetInterfaceShown(bool shown);
};

}  // namespace common_impl
