#pragma once

#include <vector>

#include "interface/popup_look.h"
#include "shared/interface/show_hide.h"

// The tool tip: a short text that comes up after a moment and keeps inside the screen.
class Popup : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Popup;
  Popup(Level& level, std::string name);

  void Init() override;
  // Replaces a request that is still waiting.
  void Show(std::string text_id, std::vector<std::string> params);
  void Hide();
  void SetRaised(bool raised) { raised_ = raised; }

 private:
  void Display(const std::string& text_id, const std::vector<std::string>& params);
  Vec2 RestingPlace(Vec2 start, Vec2 size) const;

  PopupLook look_;
  ShowHide presence_;
  Obj delay_;
  bool raised_ = false;
};
