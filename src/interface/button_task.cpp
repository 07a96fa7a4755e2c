/*
 * Keeps the task last given to Update, and each press either hides a busy card or shows that task.
 */
#include "interface/button_task.h"

#include "interface/dialog_task.h"
#include "platform/audio_mixer.h"
#include "platform/phone_bridge.h"
#include "shared/interface/interface.h"

void ButtonTask::Init() {
  root().AttachTo(obj("obj_int_inventory_task"));
  obj("obj_int_button_task").OnPress([this] { MouseDown(); });
}

void ButtonTask::Update(bool present, std::string_view task) {
  // Copied, because the press that reads it comes after the caller's view may have gone.
  task_current_ = task;
  root().SetLive(present);
}

void ButtonTask::MouseDown() {
  platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_click_menu");
  // Hiding returns here, so the usage event below counts only openings.
  if (const auto* card = ui().Find<DialogTask>(); card && card->busy()) return ui().DialogTaskHide();
  if (platform().info().IsPhoneOrTablet()) platform().phone().SendUsageEvent(platform::UsageEvent::TaskCardOpened);
  ui().DialogTaskShow(task_current_, TaskState::CurrentTask);
}
