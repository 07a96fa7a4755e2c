/*
 * Steps through a phone call: each line stops the last voice and video, then starts its own and
 * types its text. A click moves to the next line or, after the last, ends the call. The optional
 * call holds all the state, and the helpers that build object names need it set.
 */
#include "levels/common/phone_calls.h"

#include "levels/common/conversations.h"
#include "levels/common/typewriter.h"
#include "platform/debug_log.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr double CALLER_FADE_TIME = 0.3;
constexpr double DEFAULT_TYPING_TIME = 5;

}  // namespace

Obj PhoneCalls::Caller() const { return obj(Join("dlg_phone_", call_->room, "_", call_->name)); }

Obj PhoneCalls::LipSync() const { return obj(Join("vid_", call_->room, "_", call_->name, "_", call_->line)); }

void PhoneCalls::FadeCaller(double from, double to) {
  Caller().SetAlp(from).FadeTo(to, CALLER_FADE_TIME);
  locks().Lock(true);
  scene().Delay(CALLER_FADE_TIME, [this] { locks().Lock(false); });
}

void PhoneCalls::DialogPhoneStart(PhoneCall call) {
  platform().log().Write("start_dlg");
  audio().VolumeFadingOn();
  // Set before Caller and the first line, which read the room and name from it.
  call_ = Call{std::move(call), GetObjectName(room().shown())};
  ui().BBTGiveWay();  // a remark about the room, such as the ringing that called the player, has been read
  obj("obj_int_phone_input").SetInput(true);
  Caller().AttachTo(obj("int_phone"));
  FadeCaller(0, 1);
  DialogPhoneShow();
  ui().PhoneShow();
}

void PhoneCalls::DialogPhoneShow() {
  audio().StopAllVoc();
  if (call_->line > 0) LipSync().SetAlp(0).Stop();
  const int line = ++call_->line;
  platform().log().Write(LipSync().name());
  audio().PlayAudio(AudioCategory::Voc, VoicePath(*this, call_->name, line));
  LipSync().SetAlp(1).Play();

  const auto typed = [this, line, hook = call_->VidAfterPhoneFrase] {
    obj("obj_int_phone_show_text").SetInput(false);
    if (hook) hook(line);
  };
  const double seconds = line <= std::ssize(call_->timelips) ? call_->timelips[line - 1] : DEFAULT_TYPING_TIME;
  obj("obj_int_phone_show_text").SetInput(true);
  typewriter().PrintText("txt_int_phone", Join("str_phone_", call_->room, "_", call_->name, "_", line), seconds, typed,
                         /*no_sound=*/true);
  if (const auto hook = call_->SwitchPhoneFrase) hook(line);
}

void PhoneCalls::DialogPhoneContinueClick() {
  if (!call_) return;
  if (call_->line < call_->lines) {
    DialogPhoneShow();
  } else {
    DialogPhoneHide();
  }
}

void PhoneCalls::DialogPhoneShowText() { typewriter().ShowText("txt_int_phone"); }

void PhoneCalls::DialogPhoneHide() {
  audio().StopAllVoc();
  audio().VolumeFadingOff();
  obj("obj_int_phone_input").SetInput(false);
  ui().PhoneHide(std::move(call_->on_end));
  FadeCaller(1, 0);
  Caller().AttachTo(obj(Join("rm_", call_->room)));
  // Comes last, because Caller and the room's name are still needed above.
  call_.reset();
}

}  // namespace common_impl
