#pragma once

#include <functional>
#include <optional>

#include "shared/interface/widget.h"

enum class TaskHeaderTab { TaskPanel, Inventory };

// The task header's strip. The active tab stays lit, and the other lights up under the pointer.
class TaskHeaderLook final : public Look {
 public:
  using Look::Look;

  void Bind(const std::function<void(TaskHeaderTab)>& on_press);
  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void ActivateAnim(TaskHeaderTab tab);

 private:
  Obj Focus(TaskHeaderTab tab) const;

  std::optional<TaskHeaderTab> active_;
};
