#pragma once

#include "levels/common/module.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// Comes up when a hint lies in another location, and offers to go there. The rest of the screen keeps its input.
// The location supplies its title, "pop_<name>", and may supply a picture, "miniback" in its folder.
class DialogHint : public WithLogic<Widget>, public HintTravelDialog {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Dialog_Hint;
  DialogHint(Level& level, std::string name);

  void Init() override;
  void Show(std::string_view target_room) override;
  void Hide() override;

 private:
  void Travel();
  void Hover(bool on);

  Obj panel_;
  ShowHide presence_;
  std::string target_room_;
};
