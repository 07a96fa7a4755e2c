#pragma once

#include <optional>

#include "shared/interface/task_header.h"

// The task header's strip. The active tab stays lit, and the other lights up under the pointer.
class TaskHeaderLookImpl final : public TaskHeaderLook {
 public:
  using TaskHeaderLook::TaskHeaderLook;

  void Bind(const std::function<void(TaskHeaderTab)>& on_press) override;
  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;
  void ActivateAnim(TaskHeaderTab tab) override;

 private:
  Obj Focus(TaskHeaderTab tab) const;

  std::optional<TaskHeaderTab> active_;
};
