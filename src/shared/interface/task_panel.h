#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interface/task_panel_look.h"
#include "shared/interface/search_records.h"
#include "shared/interface/show_hide.h"

// The list of what a search wants found. It counts the finds, chooses what a hint shows, and announces the search's end
// once the last find's animation is over.
class TaskPanel final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::TaskPanel;
  using Widget::Widget;

  // The tasks bear their ids, and the counts still to find.
  void Show(std::vector<HoTask> tasks);
  void Hide();
  void CompleteTask(const std::string& task_id, const Obj& object, bool no_anim);
  void SetTaskMark(std::string_view task_id, bool marked);
  void ShowHoHint();

  std::vector<HoTask> tasks() const { return presence_.wanted() ? tasks_ : std::vector<HoTask>{}; }
  TaskPanelLook& look() { return look_; }

 private:
  void Init() override;
  int LineOf(std::string_view task_id) const;  // from 1; 0 for a task that is not listed
  void EndCompleteTask(const std::string& task_id, const Obj& object);

  TaskPanelLook look_{*this};
  ShowHide presence_{obj("obj_int_taskpanel_impl")};
  std::vector<HoTask> tasks_;  // of the list shown last
  int collecting_ = 0;         // finds whose animation is running
};
