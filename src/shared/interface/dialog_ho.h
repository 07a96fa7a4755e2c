#pragma once

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the scene-complete dialog asks of its look.
class DialogHoLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;
};

// Shows what a finished search has won, until the player presses anywhere; then it sends Event_DialogHo_Hide.
class DialogHo : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogHo;
  DialogHo(Level& level, std::string name, const MakeLook<DialogHoLook, DialogHo>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  // The picture, of up to 220 x 220, stays in the dialog for the win's handlers to take from there.
  void Show(const Obj& picture);
  void Hide();
  void MouseDown();
  bool IsShown() const { return shown_; }
  bool IsWaiting() const { return presence_.wanted(); }

 private:
  std::unique_ptr<DialogHoLook> look_;
  ShowHide presence_{obj("obj_int_dialog_ho_impl")};
  Obj picture_;
  bool shown_ = false;
};
