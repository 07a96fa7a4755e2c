#pragma once

#include "shared/interface/widget.h"

// Holds the lens in the inventory bar, from where the player drags it over a room. No chapter adds it so far; it needs
// the bar and the magnifier overlay.
class DeviceButton : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Apparat;
  using Widget::Widget;

  void Init() override;
};
