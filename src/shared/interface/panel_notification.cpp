/*
 * Queues notices and shows them one at a time. Show adds to the queue and starts the chain if the
 * panel is hidden; the end of the slide in starts the timer, the timer or a click calls Hide, and
 * the end of the slide out calls ShowNext, until the queue is empty.
 */
#include "shared/interface/panel_notification.h"

#include "shared/messages.h"

PanelNotification::PanelNotification(Level& level, std::string name,
                                     const MakeLook<PanelNotificationLook, PanelNotification>& make_look)
    : Widget(level, std::move(name)), look_(make_look(*this)), presence_(obj("int_panel_notification_impl_root")) {}

void PanelNotification::Init() {
  look_->Load();
  timer_ = scene().Create(Kind::Timer, "tmr_int_panel_notification", root());
}

void PanelNotification::Show(std::string kind, std::string text_id) {
  queue_.push_back({std::move(kind), std::move(text_id)});
  // In any other state the notice waits, and the end of the current one's slide out fetches it.
  if (presence_.state() == ShowHide::State::Hidden) ShowNext();
}

void PanelNotification::Hide() {
  if (presence_.state() != ShowHide::State::Shown) return;
  // After a click the timer is still running, and would otherwise fire into a later notice.
  timer_.Stop();
  look_->HideAnim(presence_.BeginHide([this] { ShowNext(); }));
}

void PanelNotification::MouseDown() {
  // The click is reported even if Hide did nothing because the notice was sliding.
  Hide();
  platform().bus().Send(Event_PanelNotification_Click{kind_});
}

void PanelNotification::ShowNext() {
  if (queue_.empty()) return;
  kind_ = queue_.front().kind;
  look_->SetNotice(kind_, queue_.front().text_id);
  queue_.pop_front();
  look_->ShowAnim(presence_.BeginShow([this] { timer_.StartTimer(look_->delay_time(), [this] { Hide(); }); }));
}
