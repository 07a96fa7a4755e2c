/*
 * Shows and hides the pause cover on messages from the platform. On phones and tablets Show also
 * stops the level, the sound and a running dialog video, and sets active dialogs inactive; Hide
 * undoes this from the list in paused_dialogs_. In the editor neither does anything.
 */
#include "shared/interface/pause_overlay.h"

#include "platform/audio_mixer.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "shared/interface/interface.h"

void PauseOverlay::Init() {
  look_->Load();
  const auto show = [this](const auto&) { Show(); };
  const auto hide = [this](const auto&) { Hide(); };
  Listen<platform::PauseShow>(show);
  Listen<platform::PauseHide>(hide);

  const platform::PlatformInfo& info = platform().info();
  // A phone can thus get both this message and PauseShow, so Show may run twice before a Hide.
  if (info.IsPhoneOrTablet()) Listen<platform::ApplicationPaused>(show);
  // The return to the game is taken from a different message on Android than on iOS.
  if (info.device == platform::Device::Android) Listen<platform::ApplicationResumed>(hide);
  if (info.device == platform::Device::Ios) Listen<platform::ApplicationUnpaused>(hide);
}

void PauseOverlay::Show() {
  const platform::PlatformInfo& info = platform().info();
  if (info.editor) return;
  look_->ShowAnim(/*takes_input=*/!info.IsPhoneOrTablet());
  if (!info.IsPhoneOrTablet()) return;

  SetGamePaused(true);
  for (const char* name : {"int_dialog_character", "int_dialog_story"}) {
    // Only active dialogs are noted, so Hide does not bring up one that was closed before the
    // pause, and a second Show does not note the same one again.
    if (const Obj dialog = obj(name); dialog.Exists() && dialog.active()) {
      paused_dialogs_.push_back(dialog.SetActive(false));
    }
  }
}

void PauseOverlay::Hide() {
  const platform::PlatformInfo& info = platform().info();
  if (info.editor) return;
  look_->HideAnim();
  if (!info.IsPhoneOrTablet()) return;

  SetGamePaused(false);
  for (const Obj& dialog : paused_dialogs_) dialog.SetActive(true);
  paused_dialogs_.clear();
}

void PauseOverlay::SetGamePaused(bool paused) {
  platform().loader().SetLevelPaused(paused);
  platform().mixer().SetPaused(paused);
  if (const auto video = ui().GetDialogVideoActive()) obj(*video).SetPaused(paused);
}
