#pragma once

#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

// Feeds the travel map. Its rooms are named without "rm_".
class MapMarks : public Module {
 public:
  using Module::Module;

  // Listens to the map button.
  void Init();

  void VisitMapRoom(std::string_view room);
  void LockMapRoom(std::string_view room, bool locked);

  void ButtonMap_Click();

 private:
  void MapSetTask();
};

}  // namespace common_impl
