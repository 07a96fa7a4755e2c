/*
 * Shows a page of story and hands the continue and skip presses to the caller's callbacks. Show
 * starts the text change on each call, but opens the panel anew only for another picture or after
 * a hide.
 */
#include "shared/interface/dialog_story.h"

void DialogStory::Init() {
  look_->Load();
  presence_.Set(false);
  Control("input").OnPress([this] { ContinueClick(); });
  Control("continue").OnPress([this] { ContinueClick(); });
  Control("skip").OnPress([this] { SkipClick(); });
}

void DialogStory::Show(std::string_view picture_name, std::string_view text_id, Callback on_click, Callback on_skip,
                       double skip_delay) {
  // The id is copied, since the view may be gone when the look calls back.
  look_->ChangeBeginAnim([this, text_id = std::string(text_id)] {
    obj("txt_int_dialog_story").SetText(text_id);
    look_->ChangeProcAnim();
  });
  // The callbacks and the delay given with this call are not taken here; the first ones stay.
  if (presence_.wanted() && current() == picture_name) return;

  if (presence_.state() == ShowHide::State::Hiding) Closed();
  Opened(picture_name);
  on_click_ = std::move(on_click);
  on_skip_ = std::move(on_skip);
  SetPicture(obj(picture_name));
  WithholdSkip(skip_delay);
  Control("continue").SetInput(false);
  FitToCaption("continue");
  look_->ShowAnim(presence_.BeginShow([this, skip_delay] {
    Control("continue").SetInput(true);
    OfferSkip(skip_delay, [this](Callback on_end) { look_->SkipShowAnim(std::move(on_end)); });
  }));
  look_->root().SetInput(true);
}

void DialogStory::Hide() {
  if (!presence_.wanted()) return;
  look_->HideAnim(presence_.BeginHide([this] { Closed(); }));
}

void DialogStory::ContinueClick() {
  // Calls a copy, since the callback may show another page and replace `on_click_` while it runs.
  if (const Callback on_click = on_click_) on_click();
}

void DialogStory::SkipClick() {
  Skipped();
  if (const Callback on_skip = on_skip_) on_skip();
}
