#pragma once

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What a push button asks of its look: the slide of the buttons that come and go.
class PushButtonLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;
};

// The guide, info, map, menu or reset button: a press becomes one message.
class PushButton : public Widget {
 public:
  PushButton(Level& level, std::string name, InterfaceWidget id, const MakeLook<PushButtonLook, PushButton>& make_look);

  InterfaceWidget id() const { return id_; }
  void Init() override { look_->Load(); }
  void MouseDown();

  // For the info and reset buttons, which are there only during a puzzle.
  void Show();
  void Hide();

 private:
  InterfaceWidget id_;
  std::unique_ptr<PushButtonLook> look_;
  ShowHide presence_;
};
