#pragma once

#include <deque>

#include "interface/panel_notification_look.h"
#include "shared/interface/show_hide.h"

// Slides short notices in from the left edge, one after the other.
class PanelNotification : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::PanelNotification;
  PanelNotification(Level& level, std::string name);

  void Init() override;
  void Show(std::string kind, std::string text_id);
  // Does nothing while a notice is sliding.
  void Hide();
  void MouseDown();

 private:
  struct NotificationEntry {
    std::string kind;
    std::string text_id;
  };

  void ShowNext();

  PanelNotificationLook look_;
  ShowHide presence_;
  Obj timer_;
  std::deque<NotificationEntry> queue_;
  std::string kind_;  // on screen, or shown last
};
