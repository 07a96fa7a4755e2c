/*
 * Puts a prize picture into the dialog and waits for one press, with `presence_` guarding against
 * repeated hides and `shown_` changing only in the callbacks that end the two fades.
 */
#include "shared/interface/dialog_ho.h"

#include "shared/messages.h"

void DialogHo::Init() {
  look_->Load();
  for (const char* target : {"obj_int_dialog_ho", "obj_int_dialog_ho_button", "obj_int_dialog_ho_exit"}) {
    obj(target).OnPress([this] { MouseDown(); });
  }
}

void DialogHo::Show(const Obj& picture) {
  const Obj holder = obj("obj_int_dialog_ho");
  if (picture_.Exists() && picture_.parent() == holder) picture_.Detach();  // a prize that nobody took
  picture_ = picture.AttachTo(holder).SetShown(true).SetInput(false).SetPos({});
  look_->ShowAnim(presence_.BeginShow([this] { shown_ = true; }));
}

void DialogHo::Hide() {
  if (presence_.wanted()) look_->HideAnim(presence_.BeginHide([this] { shown_ = false; }));
}

void DialogHo::MouseDown() {
  // A press during the closing fade must not send the event a second time.
  if (!presence_.wanted()) return;
  Hide();
  platform().bus().Send(Event_DialogHo_Hide{});
}
