#pragma once

#include "shared/interface/widget.h"

// The padlock on the inventory bar, which switches the bar's auto-hide. The core does the switching and saves it.
class ButtonLock final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::BtnLock;
  using Widget::Widget;

  void SetLock(bool autohide);

 private:
  void Init() override;
  void MouseDown();

  Look look_{*this};
  bool state_lock_ = false;
};
