#pragma once

#include "levels/common/module.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// A thermometer of five segments that doubles as the switch of the cold, and the frost that covers the screen at the
// coldest step. No chapter adds it so far; levels/common/mask.h has the rest of the mechanic.
class FreezingGauge : public WithLogic<Widget>, public ColdGauge {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Mask;
  using WithLogic::WithLogic;

  void Init() override;
  void Show();
  void Hide();
  void AnimPlus();  // to the top
  void AnimMinus(int steps = 1);
  // Lowers the gauge for an item that has not warmed the player yet, and lets the warm clothes be used again.
  void MaskMinus(std::string_view item, int steps) override;
  // Restores the picture from the saved record.
  void MaskUpdate();

 private:
  void LightSegments(int count);
  void Shake();
  void Freeze();
  void StopWind();
  void WideScreenUpdate();
};
