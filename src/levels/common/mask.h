#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/module.h"

struct MaskRecord;

namespace common_impl {

// A freezing gauge for the main story, which the player raises by catching warm cloths that show for a moment in some
// rooms. It needs the gauge widget, which no chapter adds so far.
class Mask : public Module {
 public:
  using Module::Module;

  static constexpr int COLDEST_STEP = 1;
  static constexpr int WARM_STEP = 4;  // from here on no cloth shows, and no warning

  // Set by the gauge widget: redraws the gauge, and raises it.
  Callback mask_update;
  Callback anim_plus;
  // Set by the chapter. The cloth of the n-th room ("rm_x") is "spr_x_cloth_warm", and its hint flag "get_mask_<n>".
  std::vector<std::string> list_mask_rooms;
  std::vector<std::string> list_mask_loc;  // objects that take the player's presses at the coldest step

  MaskRecord& record() const;
  void MaskInit();

  // Each item lowers the gauge only once.
  bool IsMaskDown(std::string_view item) const;
  void AddMaskDown(std::string_view item);

  // Starts or stops the blinking of a room's cloth, as the gauge stands. The room is named without "rm_".
  void MaskWarmClothActivate(std::string_view room);
  void MaskWarmClothActivateAll();
  void MaskWarmClothStop(std::string_view room);
  // The cloth of "rm_x" has been pressed.
  void WarmClotchGet(std::string_view room);

  // At the coldest step the hint leads to a cloth and to nothing else.
  bool IsColdest() const;
  // The flag of the first cloth that is left and has a hint record; empty when there is none.
  std::string NextClothFlag() const;

 private:
  bool ResetCloth(std::string_view room, bool running);
  void CrossFade(const std::string& room, double alp, double hold, double fade, Callback on_end);
  void Wait(const std::string& room);
  void Appear(const std::string& room);
  void CountCloth(const std::string& cloth);
};

}  // namespace common_impl
