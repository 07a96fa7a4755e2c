/*
 * Keeps a search's row of task pictures packed from the left and lets the player find only the
 * tasks whose picture is inside the window. The constructor reads the row from the panel, LayOut()
 * drops what is already found and places the rest at once, and Collapse() takes one task out and
 * slides the others up. All of them work on row_: a task's index gives its slot, and the slot
 * decides its input.
 */
#include "levels/kit/task_strip.h"

#include <algorithm>

#include "levels/common/searches.h"

namespace kit {
namespace {

constexpr double SHRINK_TIME = 0.3;
constexpr double PICTURE_WIDTH = 100;

}  // namespace

TaskStrip::TaskStrip(const CoreModule& module, const Stem& stem, StripSetup setup)
    : module_(module), scene_(stem.name()), setup_(setup) {
  const size_t prefix = Join("spr_", scene_, "_taskpanel_").size();
  for (const Obj& picture : module_.obj(Join("obj_", scene_, "_taskpanel")).children()) {
    // Other children, such as the picture of a last task, are the search's own business.
    if (picture.name().starts_with(Join("spr_", scene_, "_taskpanel_"))) row_.push_back(picture.name().substr(prefix));
  }
}

bool TaskStrip::Shows(const std::string& task) const { return std::ranges::count(row_, task) > 0; }

Obj TaskStrip::Picture(const std::string& task) const { return module_.obj(Join("spr_", scene_, "_taskpanel_", task)); }

void TaskStrip::SetFindable(const std::string& task, bool on) const {
  module_.obj(Join("spr_", scene_, "_", task)).SetInput(on);
  if (const Obj area = module_.obj(Join("obj_", scene_, "_", task)); area.Exists()) area.SetInput(on);
}

void TaskStrip::LayOut() {
  // Walks a copy, since erasing from row_ would invalidate a loop over it.
  for (const std::string& task : std::vector(row_)) {
    if (!LogicServices(module_.level()).searches().IsFound(scene_, task)) continue;
    Picture(task).SetScale(0);
    SetFindable(task, false);
    std::erase(row_, task);
  }
  for (int index = 0; const std::string& task : row_) {
    // With the default setup the slots lie at -200, -90, 20, 130, 240 and 350, so five are within
    // 250.
    const double x = Slot(index++);
    Picture(task).StopAnimation(Prop::PosX).SetPosX(x).SetAlp(InWindow(x) ? 1 : 0);
    SetFindable(task, InWindow(x));
  }
}

void TaskStrip::Collapse(const std::string& task, Callback on_end) {
  SetFindable(task, false);
  // The task must still be in the row, as erasing end() is undefined.
  const auto behind = row_.erase(std::ranges::find(row_, task));
  // Each heads for its slot, so a find during the slide before it leaves no gap.
  for (int index = behind - row_.begin(); index < std::ssize(row_); ++index) {
    const double x = Slot(index);
    Picture(row_[index])
        .SetAlp(InWindow(x) ? 1 : 0)
        .AnimateTo(Prop::PosX, x, setup_.slide_time, [this, x, moved = row_[index]] {
          // A moved task may itself be collapsed during the slide; without Shows() its input would
          // come back on.
          if (Shows(moved)) SetFindable(moved, InWindow(x));
        });
  }
  Picture(task)
      .Animate(Prop::CropW, {{0, 2}, {0.2, 2}, {SHRINK_TIME, PICTURE_WIDTH}})
      .Animate(PropXy::Scale, {{0, {1, 1}}, {SHRINK_TIME, {0, 0}}}, std::move(on_end));
}

}  // namespace kit
