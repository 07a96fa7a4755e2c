#pragma once

#include <string_view>

#include "shared/interface/frame_grid.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the text box asks of its look: the frame's grid, and its fades.
class TextBoxLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual const GridSizing& sizing() const = 0;
};

// A framed text that any press closes: a puzzle's rules, or why there is no hint.
class TextBox : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Dialog;
  TextBox(Level& level, std::string name, const MakeLook<TextBoxLook, TextBox>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  void Show(std::string_view text_id, Vec2 pos);
  void Hide();

 private:
  std::unique_ptr<TextBoxLook> look_;
  ShowHide presence_{obj("obj_int_dialog_impl")};
};
