#pragma once

#include <string>
#include <vector>

#include "levels/kit/replay.h"

namespace kit {

struct StripSetup {
  double step = 110;
  double first = -200;
  double window_end = 250;
  double slide_time = 0.3;
};

// A row of pictures in the task panel: the children "spr_<scene>_taskpanel_<task>" of "obj_<scene>_taskpanel". Only the
// tasks whose pictures stand in its window can be found; the strip switches the input of "spr_<scene>_<task>", and of
// "obj_<scene>_<task>" where there is one.
class TaskStrip {
 public:
  TaskStrip(const CoreModule& module, const Stem& stem, StripSetup setup);

  bool Shows(const std::string& task) const;
  // Packs the pictures of the tasks that are still to find, at once.
  void LayOut();
  // Shrinks the task's picture away and calls back. Those behind it close the gap, which may take longer.
  void Collapse(const std::string& task, Callback on_end);

 private:
  Obj Picture(const std::string& task) const;
  double Slot(int index) const { return setup_.first + setup_.step * index; }
  bool InWindow(double x) const { return x <= setup_.window_end; }
  void SetFindable(const std::string& task, bool on) const;

  const CoreModule& module_;
  std::string scene_;
  StripSetup setup_;
  std::vector<std::string> row_;  // the tasks that have their picture yet, from the left
};

}  // namespace kit
