#pragma once

#include "levels/common/module.h"
#include "shared/interface/widget.h"

// Darkens the room "rm_x" and lays its layer "rm_x_loupe" over it, while the lens is out. No chapter adds it so far;
// levels/common/loupe.h drives it and holds its tables.
class LoupeOverlay : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Loupe;
  using WithLogic::WithLogic;

  void Init() override;
  void Show();  // in a room only, and not over a close-up
  void Hide();

 private:
  void Fade(double alp, double brightness, Callback on_end);

  Obj darkened_room_;  // nothing while the overlay is hidden
  Obj layer_;
};
