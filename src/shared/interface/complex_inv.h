#pragma once

#include <string>
#include <string_view>

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// Shows one item object on a panel of its own. A request that comes while it is fading in or out is lost.
class ComplexInv final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::ComplexInv;
  using Widget::Widget;

  void Show(std::string_view item);
  void Hide();
  bool IsOnScreen() const { return presence_.state() == ShowHide::State::Shown; }
  const std::string& GetCurrentName() const { return current_object_; }  // the item shown last

 private:
  void Init() override;

  Look look_{*this};
  ShowHide presence_{root()};
  std::string current_object_;
};
