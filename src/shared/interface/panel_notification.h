#pragma once

#include <deque>

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the notification panel asks of its look: a plate for a kind of notice, its slides, and how long it stays.
class PanelNotificationLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void SetNotice(std::string_view kind, std::string_view text_id) = 0;
  // In seconds, from the end of the slide in.
  virtual double delay_time() const = 0;
};

// Slides short notices in from the left edge, one after the other.
class PanelNotification : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::PanelNotification;
  PanelNotification(Level& level, std::string name,
                    const MakeLook<PanelNotificationLook, PanelNotification>& make_look);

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

  std::unique_ptr<PanelNotificationLook> look_;
  ShowHide presence_;
  Obj timer_;
  std::deque<NotificationEntry> queue_;
  std::string kind_;  // on screen, or shown last
};
