#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/search_records.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the task list asks of its look: the strip of task lines, which count from 1 (one that the strip lacks is
// skipped), and the effect on a found object.
class TaskPanelLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void ClearLines() = 0;
  virtual void SetTask(int line, const HoTask& task) = 0;
  virtual void MarkTaskAnim(int line, bool marked) = 0;
  // Calls back even when the object is gone, or goes on the way.
  virtual void CompleteTaskAnim(const Obj& object, int line, Callback on_end) = 0;

  virtual void HideTextPanel(std::string_view scene_name) = 0;
  virtual void ShowTextPanel(std::string_view scene_name) = 0;
};

// The list of what a search wants found. It counts the finds, chooses what a hint shows, and announces the search's end
// once the last find's animation is over.
class TaskPanel final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::TaskPanel;
  TaskPanel(Level& level, std::string name, const MakeLook<TaskPanelLook, TaskPanel>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  // The tasks bear their ids, and the counts still to find.
  void Show(std::vector<HoTask> tasks);
  void Hide();
  void CompleteTask(const std::string& task_id, const Obj& object, bool no_anim);
  void SetTaskMark(std::string_view task_id, bool marked);
  void ShowHoHint();

  std::vector<HoTask> tasks() const { return presence_.wanted() ? tasks_ : std::vector<HoTask>{}; }
  TaskPanelLook& look() { return *look_; }

 private:
  void Init() override;
  int LineOf(std::string_view task_id) const;  // from 1; 0 for a task that is not listed
  void EndCompleteTask(const std::string& task_id, const Obj& object);

  std::unique_ptr<TaskPanelLook> look_;
  ShowHide presence_{obj("obj_int_taskpanel_impl")};
  std::vector<HoTask> tasks_;  // of the list shown last
  int collecting_ = 0;         // finds whose animation is running
};
