/*
 * Rings when a story call is due and leads the player into its conversation. CheckFunction picks a
 * call and starts the ringing; pressing the phone then either begins an incoming call at once or
 * opens the contact list, where ChooseContact waits for the right name. Both ways meet in
 * PhoneDlgStart. busy_ blocks further calls until Phone::Hide reports the end through ShowIdle.
 */
#include "interface/phone_button.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/messages.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

constexpr double POSITION = 948;
constexpr double DEPTH = 30;
constexpr Vec2 BIG_PHONE_DOWN{-300, 800};
constexpr Vec2 BIG_PHONE_UP{-441, 208};
constexpr double BIG_PHONE_TIME = 0.3;
constexpr double CONTACT_PITCH = 48;
constexpr const char* RING_SOUND = "common/audio/aud_call_mobilephone";
constexpr const char* READY_SOUND = "common/audio/level3/aud_call_ready";

}  // namespace

void PhoneButton::Init() {
  root().SetPosZ(DEPTH);
  obj("obj_int_button_phone_answer").OnPress([this] { PhoneMouseDown(); });
  WideScreenUpdate();
  Listen<platform::Relayout>([this](const auto&) { WideScreenUpdate(); });
}

void PhoneButton::WideScreenUpdate() { root().SetPosX(POSITION + platform().display().wide_offset()); }

void PhoneButton::Show() {
  obj("obj_int_button_phone_button").SetLive(true);
  obj("obj_int_button_phone").Animate(Prop::Alp, {{0, 0}, {WIDGET_FADE_TIME, 1, Ease::Out}}, [this] {
    // Must come before CheckFunction, which starts nothing while this input is off.
    obj("obj_int_button_phone").SetInput(true);
    CheckFunction();
  });
}

void PhoneButton::Hide() {
  // Input goes off before the fade, so no call can start on a button that is leaving.
  obj("obj_int_button_phone").SetInput(false).Animate(Prop::Alp, {{0, 1}, {WIDGET_FADE_TIME, 0, Ease::Out}}, [this] {
    obj("obj_int_button_phone_button").SetInput(false).SetVisible(false);
  });
}

// A call takes all other input away, so one that could not be answered or placed must not start. Nor does one start
// over: it stays due until its conversation has ended.
void PhoneButton::CheckFunction() {
  if (busy_ || !obj("obj_int_button_phone").input()) return;
  const auto due = std::ranges::find_if(functions, [this](const DueCall& call) { return IsDue(call); });
  if (due == functions.end()) return;
  // A copy, so the call under way does not depend on `functions`. It has to be set before
  // CallAnimStart, which asks self_call() for the sound and animation.
  call_ = *due;
  busy_ = true;
  CallAnimStart();
}

// A call is due between its two flags. One that the player has to place also waits until the
// profile holds its contact, since it could not be chosen from the list before.
bool PhoneButton::IsDue(const DueCall& call) const {
  return call.room == room().shown() && progress().IsEventDone(call.prev_event) &&
         !progress().IsEventDone(call.event) &&
         (call.contact.empty() || std::ranges::count(read_state().phone.contacts, call.contact) > 0);
}

void PhoneButton::CallAnimStart() {
  obj("spr_int_button_phone_no_active").SetVisible(false);
  obj(room().shown()).SetInput(false);
  // While it rings the widgets stay in view and lose only their input; PhoneMouseDown then hides
  // them.
  locks().InterfaceSetVisible(false, /*input_only=*/true);
  audio().PlayAudio(AudioCategory::Sfx, self_call() ? READY_SOUND : RING_SOUND, true);
  obj(self_call() ? "anm_int_button_phone_self" : "anm_int_button_phone").SetAlp(1).SetPlaying(true);
  obj("obj_int_button_phone_answer").SetInput(true);
}

void PhoneButton::PhoneMouseDown() {
  obj("obj_int_button_phone_answer").SetInput(false);
  obj("spr_int_button_phone_no_active").SetVisible(true);
  for (const char* animation : {"anm_int_button_phone", "anm_int_button_phone_self"}) obj(animation).Stop().SetAlp(0);
  locks().InterfaceSetVisible(false);
  if (self_call()) {
    audio().StopAudio(AudioCategory::Sfx, READY_SOUND, 1);
    BigPhoneShow();
  } else {
    audio().StopAudio(AudioCategory::Sfx, RING_SOUND, 0.5);
    PhoneDlgStart();
    audio().PlaySfx("common/audio/level3/aud_call_shaman");
  }
  ui().BBTHide();
}

void PhoneButton::BigPhoneShow() {
  obj("spr_int_button_phone_no_active").SetAlp(0);
  obj("spr_int_button_phone_back").SetAlp(0);
  audio().PlaySfx("common/audio/level3/aud_take_phone");
  ListContacts();
  const Obj big = obj("obj_int_button_phone_big").SetAlp(1).SetPos(BIG_PHONE_DOWN);
  // The list takes presses only once it has slid into place.
  big.MoveTo(BIG_PHONE_UP, BIG_PHONE_TIME, [big] { big.SetInput(true); });
}

void PhoneButton::ListContacts() {
  const Obj list = obj("obj_int_button_phone_big_contacts");
  // Rows are numbered from 1 each time, so the old ones must go before their names are used again.
  for (const Obj& row : list.children()) row.Delete();
  int number = 0;
  for (const std::string& contact : read_state().phone.contacts) {
    // The number grows before it is used: the first row is "_1" at height 0, the third "_3" at 96.
    // The text below is looked up by the same number.
    const Obj row = obj("obj_int_button_phone_big_contact").Clone(Join("_", ++number), list);
    obj(Join("txt_int_button_phone_big_contact_", number)).SetText("str_phone_contact_" + contact);
    const Obj focus = scene().Create(Kind::Sprite, Join("spr_int_button_phone_big_", contact, "_focus"), row);
    focus.SetRes("assets/interface/int_button_phone_contact_focus").SetInput(false).SetAlp(0);
    const auto enter = [this, focus] {
      audio().PlaySfx("common/audio/aud_guidance");
      ui().ButtonMouseEnterAnim(focus);
    };
    row.SetPosY((number - 1) * CONTACT_PITCH)
        .OnPress([this, contact] { ChooseContact(contact); })
        .OnHover(enter, [this, focus] { ui().ButtonMouseLeaveAnim(focus); });
  }
}

void PhoneButton::ChooseContact(const std::string& contact) {
  // A wrong contact does nothing, and the list stays open until the right one is pressed.
  if (contact != call_.contact) return;
  // Input goes off before the slide, so a second press cannot start the conversation twice.
  obj("obj_int_button_phone_big").SetInput(false).MoveTo(BIG_PHONE_DOWN, BIG_PHONE_TIME, [this] {
    obj(room().shown()).SetInput(true);
    PhoneDlgStart();
  });
}

void PhoneButton::PhoneDlgStart() {
  // Called without a check, so a DueCall needs its conversation filled in.
  call_.conversation();
  audio().PlaySfx("common/audio/aud_call_get");
  ui().PhoneShow();
}

void PhoneButton::ShowIdle() {
  // If the conversation did not mark its event, the call is still due and the next CheckFunction
  // rings again. No further call is looked for here.
  busy_ = false;
  root().SetInput(true).SetVisible(true).SetAlp(1);
  // Undoes what BigPhoneShow made transparent.
  obj("spr_int_button_phone_no_active").SetVisible(true).SetAlp(1);
  obj("spr_int_button_phone_back").SetAlp(1);
}
