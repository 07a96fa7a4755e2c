#pragma once

#include <string_view>

#include "interface/dialog_looks.h"
#include "shared/interface/show_hide.h"

// A framed text that any press closes: a puzzle's rules, or why there is no hint.
class TextBox : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Dialog;
  using Widget::Widget;

  void Init() override;
  void Show(std::string_view text_id, Vec2 pos);
  void Hide();

 private:
  TextBoxLook look_{*this};
  ShowHide presence_{obj("obj_int_dialog_impl")};
};
