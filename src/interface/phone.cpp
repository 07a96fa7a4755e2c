/*
 * Fades the call overlay in and out and passes its presses on to PhoneCalls. Show puts the phone
 * button away, and Hide brings it back together with the room's input.
 */
#include "interface/phone.h"

#include "interface/phone_button.h"
#include "levels/common/phone_calls.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/modes.h"
#include "shared/room_switcher.h"

namespace {

constexpr double FADE_TIME = 0.6;

}  // namespace

void Phone::Init() {
  obj("obj_int_phone_input").OnPress([this] { phone_calls().DialogPhoneContinueClick(); });
  obj("obj_int_phone_show_text")
      .OnPress([this] { phone_calls().DialogPhoneShowText(); })
      .OnHover([this] { modes().SetCursor(platform::Cursor::Hand); },
               [this] { modes().SetCursor(platform::Cursor::Default); });
}

void Phone::Show() {
  const Obj panel = obj("obj_int_phone").SetVisible(true);
  ui().WidgetSetInput(InterfaceWidget::Btn_Phone, false);
  ui().WidgetSetVisible(InterfaceWidget::Btn_Phone, false);
  ui().Lock(true, FADE_TIME);
  // The panel takes presses only once it is fully visible.
  panel.SetAlp(0).FadeTo(
      1, FADE_TIME, [panel] { panel.SetInput(true); }, Ease::InOut);
}

void Phone::Hide(Callback func_after) {
  audio().PlaySfx("common/audio/aud_call_cancel");
  ui().Lock(true, FADE_TIME);
  // Runs after the fade. PhoneButton switched the room's input off when the call began, and
  // ShowIdle ends its busy state. `func_after` comes last, so it finds everything restored, and it
  // may be empty.
  const auto hand_back = [this, func_after = std::move(func_after)] {
    obj(room().shown()).SetInput(true);
    obj("obj_int_phone").SetInput(false).SetVisible(false);
    if (auto* button = ui().Find<PhoneButton>()) button->ShowIdle();
    locks().InterfaceSetVisible(true);
    if (func_after) func_after();
  };
  obj("obj_int_phone").FadeTo(0, FADE_TIME, hand_back, Ease::InOut);
}
