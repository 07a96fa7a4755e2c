#pragma once

#include <string>
#include <string_view>

#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// The button on the inventory bar that brings up the card of the current key task. It is there while there is one.
class ButtonTask final : public Widget, public TaskButton {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Button_Task;
  using Widget::Widget;

  void Update(bool present, std::string_view task) override;

 private:
  void Init() override;
  void MouseDown();

  std::string task_current_;
};
