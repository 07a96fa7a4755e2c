#include "interface/panel_notification_look.h"

#include "shared/interface/interface.h"
#include "shared/interface/panel_notification.h"

namespace {

constexpr std::string_view KINDS[] = {"achievement", "coin"};
constexpr double SHOWN_X = 128;
constexpr double SLIDE_TIME = 0.6;

}  // namespace

PanelNotificationLookImpl::PanelNotificationLookImpl(PanelNotification& base)
    : PanelNotificationLook(base), base_(base) {}

void PanelNotificationLookImpl::Init() {
  for (const auto kind : KINDS) {
    ui().BindButtonHover(
        obj(Join("btn_int_panel_notification_", kind, "_goto")).OnPress([this] { base_.MouseDown(); }));
  }
}

void PanelNotificationLookImpl::SetNotice(std::string_view kind, std::string_view text_id) {
  for (const auto each : KINDS) obj(Join("obj_int_panel_notification_", each)).SetLive(each == kind);
  obj(Join("txt_int_panel_notification_", kind)).SetText(text_id);
}

void PanelNotificationLookImpl::ShowAnim(Callback on_end) {
  obj("int_panel_notification_impl_root")
      .SetPosX(-SHOWN_X)
      .AnimateTo(Prop::PosX, SHOWN_X, SLIDE_TIME, std::move(on_end), Ease::Out);
}

void PanelNotificationLookImpl::HideAnim(Callback on_end) {
  obj("int_panel_notification_impl_root").AnimateTo(Prop::PosX, -SHOWN_X, SLIDE_TIME, std::move(on_end), Ease::In);
}
