#include "shared/interface/black_bar_text.h"

BlackBarText::BlackBarText(Level& level, std::string name)
    : Widget(level, std::move(name)), look_(*this), presence_(obj("obj_int_blackbartext_impl")) {}

void BlackBarText::Init() {
  look_.Load();
  obj("obj_int_blackbartext_transpanent").OnPress([this] { Hide(); });
}

void BlackBarText::Show(std::string text_id) {
  if (!isalreadyshow_) return Display(text_id);
  look_.HideAnim(presence_.BeginHide([this, text_id = std::move(text_id)] { Display(text_id); }));
}

void BlackBarText::Hide() {
  if (!isalreadyshow_) return;
  isalreadyshow_ = false;
  look_.HideAnim(presence_.BeginHide());
}

void BlackBarText::Display(const std::string& text_id) {
  isalreadyshow_ = true;
  look_.SetText(text_id);
  look_.ShowAnim(presence_.BeginShow());
}
