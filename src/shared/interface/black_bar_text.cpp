/*
 * Shows one caption at a time and hides it on a press or when a timer matched to its length runs
 * out. Show displays a text at once if the bar is free; otherwise it fades the old text out and
 * leaves Display to run at the end of that fade. Display starts the reading timer.
 */
#include "shared/interface/black_bar_text.h"

namespace {

// A caption that nobody presses away goes once a slow reader is through with it.
constexpr double SECONDS_TO_NOTICE = 4;
constexpr double SECONDS_A_CHARACTER = 0.08;

}  // namespace

BlackBarText::BlackBarText(Level& level, std::string name, const MakeLook<BlackBarTextLook, BlackBarText>& make_look)
    : Widget(level, std::move(name)), look_(make_look(*this)), presence_(obj("obj_int_blackbartext_impl")) {}

void BlackBarText::Init() {
  look_->Load();
  scene().Create(Kind::Timer, "tmr_int_blackbartext", root());
  obj("obj_int_blackbartext_transpanent").OnPress([this] { Hide(); });
}

void BlackBarText::Show(std::string text_id) {
  said_at_ = platform().now();
  if (!isalreadyshow_) return Display(text_id);
  // The old text's timer must not fire during the change, or its Hide would take the bar away from
  // the new text.
  obj("tmr_int_blackbartext").Stop();
  look_->HideAnim(presence_.BeginHide([this, text_id = std::move(text_id)] { Display(text_id); }));
}

void BlackBarText::Hide() {
  if (!isalreadyshow_) return;
  isalreadyshow_ = false;
  look_->HideAnim(presence_.BeginHide());
}

void BlackBarText::GiveWay() {
  if (said_at_ != platform().now()) Hide();
}

void BlackBarText::Hold(bool held) {
  if (held == held_) return;
  held_ = held;
  obj("tmr_int_blackbartext").SetActive(!held);
  if (!held && isalreadyshow_) StartReading();
}

void BlackBarText::Display(const std::string& text_id) {
  isalreadyshow_ = true;
  look_->SetText(text_id);
  look_->ShowAnim(presence_.BeginShow());
  StartReading();
}

void BlackBarText::StartReading() {
  // A text of size 50 stays for 4 + 50 * 0.08 = 8 seconds.
  const double reading = SECONDS_A_CHARACTER * obj("txt_int_blackbartext").shown_text().size();
  obj("tmr_int_blackbartext").StartTimer(SECONDS_TO_NOTICE + reading, [this] { Hide(); });
}
