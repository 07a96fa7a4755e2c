/*
 * Moves the task header's strip and lights its two tabs. A press is only reported through the
 * callback given to Bind; the lit tab changes when ActivateAnim is called, and the hover handlers
 * look at the same active_ to leave that tab alone.
 */
#include "interface/task_header_look.h"

#include "shared/interface/interface.h"

namespace {

// The strip rises after the bars below it have, and sinks together with them.
constexpr double MOVE_ANIM_TIME_BEG = 0.6;
// A point on the time line, not a duration: the rise itself lasts from 0.6 to 1.2.
constexpr double MOVE_ANIM_TIME_END = 1.2;
constexpr double MOVE_ANIM_POS_Y_TOP = 676;
constexpr double MOVE_ANIM_POS_Y_BOT = 854;

}  // namespace

Obj TaskHeaderLookImpl::Focus(TaskHeaderTab tab) const {
  return obj(tab == TaskHeaderTab::TaskPanel ? "spr_int_taskheader_taskpanel_focus"
                                             : "spr_int_taskheader_inventory_focus");
}

void TaskHeaderLookImpl::Bind(const std::function<void(TaskHeaderTab)>& on_press) {
  for (const auto tab : {TaskHeaderTab::TaskPanel, TaskHeaderTab::Inventory}) {
    const auto enter = [this, tab] {
      // Checked at the time of the hover, so the handlers need no rebinding when the active tab
      // changes. Before the first activation both tabs respond.
      if (active_ != tab) ui().ButtonMouseEnterAnim(Focus(tab));
    };
    const auto leave = [this, tab] {
      if (active_ != tab) ui().ButtonMouseLeaveAnim(Focus(tab));
    };
    obj(tab == TaskHeaderTab::TaskPanel ? "obj_int_taskheader_taskpanel" : "obj_int_taskheader_inventory")
        .OnPress([on_press, tab] { on_press(tab); })
        .OnHover(enter, leave);
  }
}

void TaskHeaderLookImpl::ShowAnim(Callback on_end) {
  ActivateAnim(TaskHeaderTab::TaskPanel);
  root().Animate(Prop::PosY,
                 {{0, MOVE_ANIM_POS_Y_BOT},
                  {MOVE_ANIM_TIME_BEG, MOVE_ANIM_POS_Y_BOT},
                  {MOVE_ANIM_TIME_END, MOVE_ANIM_POS_Y_TOP, Ease::Out}},
                 std::move(on_end));
}

void TaskHeaderLookImpl::HideAnim(Callback on_end) {
  // Starts from the present height, so a strip caught halfway up does not jump. The last key only
  // waits, which makes hiding take 1.2 seconds, as showing does.
  root().Animate(Prop::PosY,
                 {{0, root().pos().y},
                  {MOVE_ANIM_TIME_BEG, MOVE_ANIM_POS_Y_BOT, Ease::In},
                  {MOVE_ANIM_TIME_END, MOVE_ANIM_POS_Y_BOT}},
                 std::move(on_end));
}

void TaskHeaderLookImpl::ActivateAnim(TaskHeaderTab tab) {
  active_ = tab;
  // A hover fade still running would otherwise go on changing the highlight of the tab that must
  // stay lit.
  Focus(tab).StopAnimation(Prop::Alp).SetAlp(1);
  ui().ButtonMouseLeaveAnim(
      Focus(tab == TaskHeaderTab::TaskPanel ? TaskHeaderTab::Inventory : TaskHeaderTab::TaskPanel));
}
