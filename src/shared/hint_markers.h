#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/module.h"

namespace common_impl {

struct MarkerOptions {
  bool in_close_up = false;  // the target lies in the item close-up on screen
  bool silent = false;       // an inventory item's marker comes without its sound
};

// The glowing rings with which a hint points at objects outside searches.
class HintMarkers : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // A target that does not exist, or bears a marker already, is skipped. An inventory item ("inv_...") is scrolled into
  // view first.
  void HintShowAnim(const std::string& target, MarkerOptions options = {});

  // Removes every marker.
  void DeleteHintFx();
  // Removes the markers that lie in one room or zone.
  void HintAdditionalFunc(std::string_view place);

  // The objects that bear a marker now, oldest first.
  std::vector<std::string> marked() const;

 private:
  struct Marker {
    std::string target;
    std::string place;  // the room, zone or object under which it hangs
  };

  Obj CreateHolder(const Marker& marker);
  void CreateHintObj(const std::string& target, bool in_close_up);
  void CreateInvHintPartSys(const std::string& item);

  std::vector<Marker> show_hint_;  // a marker has ended once its holder is gone
};

}  // namespace common_impl
