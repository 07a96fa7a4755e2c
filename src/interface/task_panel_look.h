#pragma once

#include <string>
#include <string_view>

#include "interface/collect_effect.h"
#include "shared/interface/search_records.h"
#include "shared/interface/widget.h"

// The strip of task lines, and the effect on a found object. Lines count from 1; one that the strip lacks is skipped.
class TaskPanelLook final : public Look {
 public:
  using Look::Look;

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);

  void ClearLines();
  void SetTask(int line, const HoTask& task);
  void MarkTaskAnim(int line, bool marked);
  // Calls back even when the object is gone, or goes on the way.
  void CompleteTaskAnim(const Obj& object, int line, Callback on_end);

  void HideTextPanel(std::string_view scene_name);
  void ShowTextPanel(std::string_view scene_name);

  CollectEffect collect_effect{level()};

 private:
  Obj LineText(int line) const { return obj(Join("txt_int_taskpanel_task_", line)); }
  std::string TaskText(std::string task_id) const;
};
