#pragma once

#include "shared/interface/effects.h"

// The marks that show where a hidden object lies: "anm_int_effects_ho_hint_" and the object's name.
class EffectsLookImpl final : public EffectsLook {
 public:
  using EffectsLook::EffectsLook;

  void HoHintShowAnim(const HoHintPoint& point) override;
};
