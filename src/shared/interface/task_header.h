#pragma once

#include "interface/task_header_look.h"
#include "shared/interface/show_hide.h"

// Two tabs under which the task list and the inventory bar share the bottom of the screen during a search. The two have
// to be added at neighbouring depths, the list on top.
class TaskHeader final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::TaskHeader;
  using Widget::Widget;

  void Show();
  void Hide();
  void MouseDown(TaskHeaderTab tab);

 private:
  void Init() override;
  void BringToFront(TaskHeaderTab tab);

  TaskHeaderLook look_{*this};
  ShowHide presence_{root()};
  TaskHeaderTab front_ = TaskHeaderTab::TaskPanel;
};
