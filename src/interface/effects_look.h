#pragma once

#include "shared/interface/search_records.h"
#include "shared/interface/widget.h"

// The marks that show where a hidden object lies: "anm_int_effects_ho_hint_" and the object's name.
class EffectsLook final : public Look {
 public:
  using Look::Look;

  // A mark that is still playing starts again where it is.
  void HoHintShowAnim(const HoHintPoint& point);
};
