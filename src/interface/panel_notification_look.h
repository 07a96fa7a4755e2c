#pragma once

#include "shared/interface/panel_notification.h"

// A plate with a pictogram for each kind of notice, its text and a button.
class PanelNotificationLookImpl final : public PanelNotificationLook {
 public:
  explicit PanelNotificationLookImpl(PanelNotification& base);

  void SetNotice(std::string_view kind, std::string_view text_id) override;
  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;
  double delay_time() const override { return DELAY_TIME; }

 private:
  static constexpr double DELAY_TIME = 4;

  void Init() override;
  Anchor anchor() const override { return {.direction = -1}; }

  PanelNotification& base_;
};
