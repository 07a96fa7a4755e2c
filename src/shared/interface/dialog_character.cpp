/*
 * Runs the box of a talk: opens it, changes its phrases, closes it and reports presses on the bus.
 * Show only changes the phrase if the box is wanted and already belongs to that conversation;
 * otherwise it opens afresh. Closed runs at the end of the fade-out, or sooner if another
 * conversation opens meanwhile.
 */
#include "shared/interface/dialog_character.h"

#include "shared/interface/interface.h"
#include "shared/messages.h"

void DialogCharacter::Init() {
  look_->Load();
  presence_.Set(false);
  Control("skip").OnPress([this] { SkipClick(); });
}

void DialogCharacter::Show(const Conversation& conversation, std::string_view text_id) {
  look_->root().SetInput(false);
  Control("input").SetInput(true).OnPress([this] { ContinueClick(); });
  if (presence_.wanted() && current() == conversation.name) {
    ChangePhrase(std::string(text_id), conversation.continue_visible);
  } else {
    Open(conversation, text_id);
  }
}

void DialogCharacter::Open(const Conversation& conversation, std::string_view text_id) {
  // The talk that is still fading out is closed before Opened takes the new name.
  if (presence_.state() == ShowHide::State::Hiding) Closed();
  Opened(conversation.name);
  on_click_ = conversation.on_click;
  on_skip_ = conversation.on_skip;
  Control("blocker").SetInput(true);
  FitToCaption("skip");
  obj("txt_int_dialog_character").SetText(text_id);
  look_->ShowAnim(conversation.continue_visible, conversation.show_anim, presence_.BeginShow());
  FitToCaption("continue");
  SetPicture(scene().Exists(conversation.name) ? obj(conversation.name) : Obj{});
}

void DialogCharacter::ChangePhrase(std::string text_id, bool continue_visible) {
  look_->ChangeBeginAnim([this, text_id = std::move(text_id), continue_visible] {
    const Obj text = obj("txt_int_dialog_character").SetText(text_id);
    const GridSizing& sizing = look_->sizing();
    FrameGridSet(scene(), name(), GetParamsForGrid(sizing, text.size()), sizing);
    // Hide may have come during the change, so input returns only if the box is still wanted.
    look_->ChangeProcAnim(continue_visible, [this] { look_->root().SetInput(presence_.wanted()); });
  });
}

void DialogCharacter::Hide(bool fade) {
  if (!presence_.wanted()) return;
  // Both controls go off at the start of the fade, so a press during it does not continue the
  // talk.
  Control("input").SetInput(false);
  Control("blocker").SetInput(false);
  look_->HideAnim(fade, presence_.BeginHide([this] { Closed(); }));
}

void DialogCharacter::ContinueClick(bool answer) {
  // Calls a copy, because the handler may open another conversation, and Open overwrites
  // on_click_.
  if (const Callback on_click = on_click_) on_click();
  platform().bus().Send(Event_DialogCharacter_Continue{answer});
}

void DialogCharacter::SkipClick() {
  Skipped();
  if (const Callback on_skip = on_skip_) on_skip();
  platform().bus().Send(Event_DialogCharacter_Skip{});
}
