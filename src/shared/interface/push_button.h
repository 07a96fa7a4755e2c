#pragma once

#include "interface/push_button_look.h"
#include "shared/interface/show_hide.h"

// The guide, info, map, menu or reset button: a press becomes one message.
class PushButton : public Widget {
 public:
  PushButton(Level& level, std::string name, InterfaceWidget id);

  InterfaceWidget id() const { return id_; }
  void Init() override { look_.Load(); }
  void MouseDown();

  // For the info and reset buttons, which are there only during a puzzle.
  void Show();
  void Hide();

 private:
  InterfaceWidget id_;
  PushButtonLook look_;
  ShowHide presence_;
};
