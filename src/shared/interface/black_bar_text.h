#pragma once

#include "interface/black_bar_text_look.h"
#include "shared/interface/show_hide.h"

// The caption bar. A new text waits for the old one to fade out, and only the latest waiting text is kept.
class BlackBarText : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::BlackBarText;
  BlackBarText(Level& level, std::string name);

  void Init() override;
  void Show(std::string text_id);
  void Hide();

 private:
  void Display(const std::string& text_id);

  BlackBarTextLook look_;
  ShowHide presence_;
  bool isalreadyshow_ = false;  // stays set while one text makes way for the next
};
