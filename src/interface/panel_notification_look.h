#pragma once

#include "shared/interface/widget.h"

class PanelNotification;

// A plate with a pictogram for each kind of notice, its text and a button.
class PanelNotificationLook : public Look {
 public:
  static constexpr double DELAY_TIME = 4;

  explicit PanelNotificationLook(PanelNotification& base);

  void SetNotice(std::string_view kind, std::string_view text_id);
  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);

 private:
  void Init() override;
  Anchor anchor() const override { return {.direction = -1}; }

  PanelNotification& base_;
};
