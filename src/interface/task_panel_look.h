/*
 * Declares the look of the task panel, which finds its lines by number and keeps no list of them
 * or of the tasks.
 */
#pragma once

#include <string>
#include <string_view>

#include "interface/collect_effect.h"
#include "shared/interface/task_panel.h"

// The strip of task lines, and the effect on a found object.
class TaskPanelLookImpl final : public TaskPanelLook {
 public:
  using TaskPanelLook::TaskPanelLook;

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;

  void ClearLines() override;
  void SetTask(int line, const HoTask& task) override;
  void MarkTaskAnim(int line, bool marked) override;
  void CompleteTaskAnim(const Obj& object, int line, Callback on_end) override;

  void HideTextPanel(std::string_view scene_name) override;
  void ShowTextPanel(std::string_view scene_name) override;

 private:
  Obj LineText(int line) const { return obj(Join("txt_int_taskpanel_task_", line)); }
  // Takes the id by value because it cuts parts out of it.
  std::string TaskText(std::string task_id) const;

  // Built from level(), which the base class provides, and bases are constructed before members.
  CollectEffect collect_effect_{level()};
};
