/*
 * Shows the list of objects to find as numbered text lines and slides their strip in and out.
 * SetTask writes a whole line, with its text, number left, colour and size, while MarkTaskAnim
 * changes only the colour. A scene may bring a panel of its own, which HideTextPanel puts in place
 * of the usual lines and ShowTextPanel releases again.
 */
#include "interface/task_panel_look.h"

#include <cmath>

#include "platform/string_table.h"
#include "shared/profile_state.h"
#include "shared/room_switcher.h"

namespace {

constexpr double SLIDE_TIME = 0.6;
constexpr double SHOWN_Y = 685;
constexpr double HIDDEN_Y = 777;
// The strip fades as it goes down, while the inventory bar fades in over its place: the bar takes over from it,
// instead of a second panel sinking below the first and being cut off by the screen's edge.
constexpr double HIDE_FADE_TIME = 0.4;

constexpr double LINE_FONT_SIZE = 18;
constexpr double LINE_WIDTH = 158;  // a longer line is set smaller

constexpr Color NORMAL_COLOR{1, 1, 1};
constexpr Color MARKED_COLOR{0.7804, 0.60392, 0.42352};
constexpr Color COMPLETED_COLOR{0.36862, 0.36862, 0.50980};

}  // namespace

void TaskPanelLookImpl::ShowAnim(Callback on_end) {
  // HideAnim leaves the strip transparent, so the fade has to be stopped and undone before it
  // rises.
  root().StopAnimation(Prop::Alp).SetAlp(1);
  root().SetPosY(HIDDEN_Y).AnimateTo(Prop::PosY, SHOWN_Y, SLIDE_TIME, std::move(on_end), Ease::Out);
}

void TaskPanelLookImpl::HideAnim(Callback on_end) {
  root().FadeTo(0, HIDE_FADE_TIME);
  root().SetPosY(SHOWN_Y).AnimateTo(Prop::PosY, HIDDEN_Y, SLIDE_TIME, std::move(on_end), Ease::In);
}

void TaskPanelLookImpl::ClearLines() {
  // The number of lines is not stored: they run from 1 to the first one that does not exist, so
  // their names must have no gap.
  for (int line = 1; LineText(line).Exists(); ++line) LineText(line).SetText("");
}

std::string TaskPanelLookImpl::TaskText(std::string task_id) const {
  // A replay shows the texts of the story's search.
  if (read_state().current_slot().common.chapter == "levelscr") {
    constexpr std::string_view REPLAY = "_scr_";
    // Erases one character less than it finds, to keep an underscore between the parts: "a_scr_b"
    // becomes "a_b".
    for (size_t at; (at = task_id.find(REPLAY)) != std::string::npos;) task_id.erase(at, REPLAY.size() - 1);
  }
  const bool own_panel = scene().Exists(Join("obj_", GetObjectName(room().shown()), "_taskpanel"));
  // Where the scene has its own panel, an id without a string gives an empty text instead of being
  // looked up.
  return own_panel && !platform().strings().Has(task_id) ? "" : platform().strings().Get(task_id);
}

void TaskPanelLookImpl::SetTask(int line, const HoTask& task) {
  const Obj text = LineText(line);
  if (!text.Exists()) return;
  const int left = task.count - task.collected;
  // With 5 wanted and 3 found, 2 are left and the plural pattern is used; 1 or 0 takes the other.
  // A mark outranks the completed colour.
  text.SetText(left > 1 ? "str_int_taskpanel_pattern_multiple" : "str_int_taskpanel_pattern")
      .SetParam(3, TaskText(task.name))
      .SetParam(4, Join(left))
      .SetFontColor(task.marked ? MARKED_COLOR : (left < 1 ? COMPLETED_COLOR : NORMAL_COLOR))
      .SetFontSize(LINE_FONT_SIZE);
  // The width is measured at the full size set just above, so a line that was shrunk before starts
  // afresh. A width of 200 gives 18 * 158 / 200 = 14.2, rounded down to 14.
  if (const double width = text.size().x; width > LINE_WIDTH) {
    text.SetFontSize(std::floor(LINE_FONT_SIZE * LINE_WIDTH / width));
  }
}

void TaskPanelLookImpl::MarkTaskAnim(int line, bool marked) {
  if (LineText(line).Exists()) LineText(line).SetFontColor(marked ? MARKED_COLOR : NORMAL_COLOR);
}

void TaskPanelLookImpl::CompleteTaskAnim(const Obj& object, int line, Callback on_end) {
  if (const Obj highlight = obj(Join("spr_int_taskpanel_task_", line)); highlight.Exists()) {
    highlight.Animate(Prop::Alp, {{0, 0}, {0.7, 1, Ease::Out}, {CollectEffect::TIME, 0, Ease::Out}});
  }

  // The callback goes with the effect, not the highlight, so it does not depend on the line having
  // one.
  collect_effect_.Play(object, std::move(on_end));
}

void TaskPanelLookImpl::HideTextPanel(std::string_view scene_name) {
  obj("obj_int_taskpanel").SetVisible(false);
  obj(Join("obj_", scene_name, "_taskpanel")).AttachTo(obj("obj_int_taskpanel_impl"));
}

void TaskPanelLookImpl::ShowTextPanel(std::string_view scene_name) {
  obj("obj_int_taskpanel").SetVisible(true);
  obj(Join("obj_", scene_name, "_taskpanel")).Detach();
}
