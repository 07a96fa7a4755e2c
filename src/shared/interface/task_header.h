#pragma once

#include <functional>

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

enum class TaskHeaderTab { TaskPanel, Inventory };

// What the task header asks of its look: the tabs' presses, the strip's slides and the lit tab.
class TaskHeaderLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void Bind(const std::function<void(TaskHeaderTab)>& on_press) = 0;
  virtual void ActivateAnim(TaskHeaderTab tab) = 0;
};

// Two tabs under which the task list and the inventory bar share the bottom of the screen during a search. The two have
// to be added at neighbouring depths, the list on top.
class TaskHeader final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::TaskHeader;
  TaskHeader(Level& level, std::string name, const MakeLook<TaskHeaderLook, TaskHeader>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  void Show();
  void Hide();
  void MouseDown(TaskHeaderTab tab);

 private:
  void Init() override;
  void BringToFront(TaskHeaderTab tab);

  std::unique_ptr<TaskHeaderLook> look_;
  ShowHide presence_{root()};
  TaskHeaderTab front_ = TaskHeaderTab::TaskPanel;
};
