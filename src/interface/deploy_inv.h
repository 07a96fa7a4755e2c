#pragma once

#include "levels/common/module.h"
#include "platform/cursor_manager.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// The close-up view of a compound item: a framed panel over the dimmed room, which borrows the item's scene.
//
// The chapter supplies a group "deploy_inv_<item>" under its detached hub "<chapter>_inv_deploy", starting with
// active="0" input="0". Its origin is the middle of the screen and it has 580 by 450 units of dark cloth to fill, so it
// needs no background. A press on the panel beside its objects does nothing; a press outside closes the view.
class DeployInv : public WithLogic<Widget>, public CloseUpView {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Deploy_Inv;
  DeployInv(Level& level, std::string name);

  void Init() override;
  void Show(std::string_view inv_obj) override;
  // Does nothing unless the close-up is fully shown.
  void Hide() override;

  // "deploy_inv_<item>" from the start of the fade-in to the end of the fade-out.
  const std::string& GetCurrentName() const override { return show_obj_; }
  bool IsOnScreen() const override { return presence_.state() == ShowHide::State::Shown; }

 private:
  void BindExit(const Obj& control, const Obj& glow, platform::Cursor cursor);
  void LayOut();
  void Park();

  Obj view_;
  ShowHide presence_;
  std::string show_obj_;
  Obj hub_;  // where the borrowed scene came from
};
