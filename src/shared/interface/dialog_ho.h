#pragma once

#include "interface/dialog_looks.h"
#include "shared/interface/show_hide.h"

// Shows what a finished search has won, until the player presses anywhere; then it sends Event_DialogHo_Hide.
class DialogHo : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogHo;
  using Widget::Widget;

  void Init() override;
  // The picture, of up to 220 x 220, stays in the dialog for the win's handlers to take from there.
  void Show(const Obj& picture);
  void Hide();
  void MouseDown();
  bool IsShown() const { return shown_; }
  bool IsWaiting() const { return presence_.wanted(); }

 private:
  DialogHoLook look_{*this};
  ShowHide presence_{obj("obj_int_dialog_ho_impl")};
  Obj picture_;
  bool shown_ = false;
};
