#pragma once

#include "levels/common/module.h"
#include "shared/interface/widget.h"

// Holds the lens in the inventory bar, from where the player drags it over a room. No chapter adds it so far; it needs
// the bar and the magnifier overlay.
class DeviceButton : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Apparat;
  using WithLogic::WithLogic;

  void Init() override;
};
