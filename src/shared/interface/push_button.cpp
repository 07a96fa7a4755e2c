/*
 * Turns a press into the message that belongs to the button's id, and slides the button in and
 * out. The id is fixed at construction, so one class serves several buttons.
 */
#include "shared/interface/push_button.h"

#include "platform/phone_bridge.h"
#include "shared/messages.h"
#include "shared/touch.h"

// The object name is built with this->name(), because the parameter `name` has already been moved
// into the base class.
PushButton::PushButton(Level& level, std::string name, InterfaceWidget id,
                       const MakeLook<PushButtonLook, PushButton>& make_look)
    : Widget(level, std::move(name)),
      id_(id),
      look_(make_look(*this)),
      presence_(obj(Join("obj_", this->name(), "_impl"))) {}

void PushButton::MouseDown() {
  platform::MessageBus& bus = platform().bus();
  switch (id_) {
    case InterfaceWidget::BtnGuide:
      if (port().inDevices()) platform().phone().SendUsageEvent(platform::UsageEvent::GuideButton);
      return bus.Send(Event_ButtonGuide_Click{});
    case InterfaceWidget::BtnInfo:
      return bus.Send(Event_ButtonInfo_Click{});
    case InterfaceWidget::BtnMap:
      return bus.Send(Event_ButtonMap_Click{});
    case InterfaceWidget::BtnMenu:
      return bus.Send(Event_ButtonMenu_Click{});
    // Stands for the reset button, but an id not listed above would send the same message.
    default:
      return bus.Send(Event_ButtonReset_Click{});
  }
}

void PushButton::Show() { look_->ShowAnim(presence_.BeginShow()); }

void PushButton::Hide() {
  // A button that is already hidden or on its way out does not start a second slide.
  if (presence_.wanted()) look_->HideAnim(presence_.BeginHide());
}
