#pragma once

#include "levels/common/module.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// The overlay on which a phone call is held. PhoneCalls decides what is said.
class Phone : public WithLogic<Widget>, public CallOverlay {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Phone;
  using WithLogic::WithLogic;

  void Init() override;
  void Show() override;
  // Once it has faded out, the room and the standing widgets are the player's again, and `func_after` runs.
  void Hide(Callback func_after) override;
};
