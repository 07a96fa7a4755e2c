/*
 * Shows task cards one at a time from a queue. A request stays at the front while its card is up
 * and leaves in EndHide, which runs its end operation and starts the next one. busy() covers the
 * fades as well, which keeps a second card from starting over the first.
 */
#include "interface/dialog_task.h"

#include "levels/common/items.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/touch.h"

namespace {

constexpr double SHOW_ANIM_TIME = 0.7;
constexpr double JAPANESE_FONT_SIZE = 18;

const char* HeaderTextId(TaskState state) {
  if (state == TaskState::NewTask) return "str_dialog_task_header_new_task";
  return state == TaskState::DoneTask ? "str_dialog_task_header_done_task" : "str_dialog_task_header_current_task";
}

}  // namespace

void DialogTask::Init() {
  obj("obj_int_dialog_task").OnPress([this] { Hide(); });
  if (port().ios_lang() == "ja") obj("txt_int_dialog_task_description").SetFontSize(JAPANESE_FONT_SIZE);
}

void DialogTask::Show(TaskCardRequest request) {
  requests_.push_back(std::move(request));
  // Closes a card that is fully shown, and EndHide then brings up the next. With no card up, Hide
  // does nothing and ShowNext starts at once; during a fade both return and the request waits.
  Hide();
  ShowNext();
}

void DialogTask::ShowNext() {
  if (busy() || requests_.empty()) return;
  // Comes before HideDeployInv, so that busy() already holds if that call leads back to Show.
  const Callback shown = presence_.BeginShow([this] { locks().Lock(false); });
  ui().BBTHold(true);       // a remark that comes with the card is read after it
  items().HideDeployInv();  // its rewards may ask for a card, which now has to wait

  const TaskCardRequest& request = requests_.front();
  const Obj card = obj("obj_int_dialog_task");
  const Obj description = obj("txt_int_dialog_task_description").SetText("");
  obj("txt_int_dialog_task_header").SetText(HeaderTextId(request.state));
  obj("spr_int_dialog_task_done").SetVisible(request.state == TaskState::DoneTask);
  locks().Lock(true);
  audio().PlaySfx("common/audio/aud_global_task");

  const auto describe = [=, task = request.task] {
    card.SetInput(true);
    // The text starts after the card's own 0.7 s, so the card counts as shown, and can be closed,
    // only after 1.4 s.
    description.SetText("str_dialog_task_" + task).SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, shown);
  };
  card.SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, describe, Ease::InOut);
}

void DialogTask::Hide() {
  if (!show()) return;
  locks().Lock(true);
  obj("obj_int_dialog_task").FadeTo(0, SHOW_ANIM_TIME, presence_.BeginHide([this] { EndHide(); }), Ease::InOut);
}

void DialogTask::EndHide() {
  locks().Lock(false);
  const Callback func_end = std::move(requests_.front().func_end);
  // The request is removed before its operation runs, because that may call Show, and front() must
  // by then be the next card. Moving the operation out first keeps it alive.
  requests_.pop_front();
  if (func_end) func_end();
  ShowNext();
  if (!busy()) ui().BBTHold(false);
}
