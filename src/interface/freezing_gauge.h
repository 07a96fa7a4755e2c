#pragma once

#include "levels/common/module.h"
#include "shared/interface/widget.h"

// A thermometer of five segments that doubles as the switch of the cold, and the frost that covers the screen at the
// coldest step. No chapter adds it so far; levels/common/mask.h has the rest of the mechanic.
class FreezingGauge : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Mask;
  using WithLogic::WithLogic;

  void Init() override;
  void Show();
  void Hide();
  void AnimPlus();  // to the top
  void AnimMinus(int steps = 1);
  // Restores the picture from the saved record.
  void MaskUpdate();

 private:
  void LightSegments(int count);
  void Shake();
  void Freeze();
  void StopWind();
  void WideScreenUpdate();
};
