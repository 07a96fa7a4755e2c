#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/hint_record.h"
#include "shared/module.h"

namespace common_impl {

// The glowing rings with which a hint points at objects outside searches.
class HintMarkers : public Module {
 public:
  using Module::Module;

  // Marks the way: a gate, a close button, or the inventory item that opens a close-up.
  void HintShowAnim(const std::string& target);
  // Marks an object of the record's action.
  void HintShowAnim(const std::string& target, const HintRecord& record);

  // Removes every marker.
  void DeleteHintFx();
  // Removes the markers that lie in one room or zone.
  void HintAdditionalFunc(std::string_view place);

  // The objects that bear a marker now, oldest first.
  std::vector<std::string> marked() const;

 private:
  struct Marker {
    std::string target;
    std::string frame;  // the room, zone or close-up object in whose coordinates it lies
  };

  std::string FrameOfReference(const std::string& record_room) const;
  void Mark(Marker marker, bool with_sound);
  void CreateHintObj(const Marker& marker);
  void CreateInvHintPartSys(const std::string& item);
  Obj CreateHolder(const std::string& target, const Obj& parent, std::string_view res);
  void HintShowAnimEnd(std::string target);

  std::vector<Marker> show_hint_;
};

}  // namespace common_impl
