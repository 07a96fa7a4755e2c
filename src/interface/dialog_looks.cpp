/*
 * Animates the dialogs by fading or scaling their objects, and hands the caller's end operation to
 * the animation it has to wait for. The three picture dialogs share fades of the whole base
 * through a template, while a change of phrase, page or subtitle fades just the text or its box.
 * Those changes start from the current opacity, so a new one can take over from one still running.
 * The looks keep no record of what is shown; the order of show, change and hide is up to the
 * caller.
 */
#include "interface/dialog_looks.h"

#include <cmath>

#include "platform/display.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/location.h"
#include "shared/room_switcher.h"

namespace {

constexpr double DIALOG_FADE_TIME = 0.6;
constexpr double SKIP_FADE_TIME = 0.3;
constexpr double PHRASE_FADE_TIME = 0.4;
constexpr double PAGE_FADE_TIME = 0.15;
constexpr double SUBTITLE_FADE_TIME = 0.3;
constexpr double TEXT_BOX_FADE_TIME = 0.3;

// An object that is part of the way there takes only the rest of the time.
void FadeRest(const Obj& object, double alp, double full_time, Ease ease, Callback on_end = {}) {
  // With a full time of 0.4 s, going from 0.25 to 1 takes 0.75 * 0.4 = 0.3 s; an object already at
  // its target takes no time.
  object.FadeTo(alp, std::abs(alp - object.alp()) * full_time, std::move(on_end), ease);
}

}  // namespace

template <class Role>
void PictureDialogLookImpl<Role>::Init() {
  this->ui().BindButtonHover(skip(), this->obj(Join("txt_", base_.name(), "_skip_focus")));
}

template <class Role>
void PictureDialogLookImpl<Role>::WideScreenUpdate() {
  // Worked out from the fixed skip_x_ each time, so repeated layouts do not add up.
  skip().SetPosX(skip_x_ + this->platform().display().wide_offset());
}

template <class Role>
void PictureDialogLookImpl<Role>::FadeIn(Callback on_end) {
  base().SetAlp(0).FadeTo(1, DIALOG_FADE_TIME, std::move(on_end), Ease::InOut);
}

template <class Role>
void PictureDialogLookImpl<Role>::FadeOut(Callback on_end) {
  base().FadeTo(0, DIALOG_FADE_TIME, std::move(on_end), Ease::InOut);
}

template <class Role>
void PictureDialogLookImpl<Role>::SkipFadeIn(Callback on_end) {
  skip().SetAlp(0).FadeTo(1, SKIP_FADE_TIME, std::move(on_end), Ease::InOut);
}

// The member bodies are in this file alone and the header declares these instantiations extern, so
// a further Role needs a line in both places; without the one here it would not link.
template class PictureDialogLookImpl<DialogCharacterLook>;
template class PictureDialogLookImpl<DialogStoryLook>;
template class PictureDialogLookImpl<DialogVideoLook>;

void DialogCharacterLookImpl::Init() {
  // This override replaces the shared Init, which has to be called here or the skip control gets
  // no hover glow.
  PictureDialogLookImpl::Init();
  for (int n = 1; n <= DialogCharacter::CHOICES; ++n) {
    ui().BindButtonHover(obj(Join("spr_int_dialog_character_choise_", n)));
  }
}

void DialogCharacterLookImpl::SetCaption(bool continue_visible) {
  obj("txt_int_dialog_character_continue")
      .SetText(continue_visible ? "str_int_dialog_character_continue" : "str_int_dialog_character_choise_question");
}

void DialogCharacterLookImpl::ShowAnim(bool continue_visible, bool fade, Callback on_end) {
  SetCaption(continue_visible);
  // The last conversation may have been skipped while a picture had the box's place.
  obj("obj_int_dialog_character").StopAnimation(Prop::Alp).SetAlp(1);
  ui().Lock(true, DIALOG_FADE_TIME);
  if (fade) return FadeIn(std::move(on_end));
  // A fade still running would go on changing the opacity, so it is stopped first. On this path
  // on_end runs before ShowAnim returns.
  base().StopAnimation(Prop::Alp).SetAlp(1);
  on_end();
}

void DialogCharacterLookImpl::HideAnim(bool fade, Callback on_end) {
  ui().Lock(true, DIALOG_FADE_TIME);
  if (fade) return FadeOut(std::move(on_end));
  base().StopAnimation(Prop::Alp).SetAlp(0);
  on_end();
}

void DialogCharacterLookImpl::ChangeBeginAnim(Callback on_end) {
  FadeRest(obj("obj_int_dialog_character"), 0, PHRASE_FADE_TIME, Ease::In, std::move(on_end));
}

void DialogCharacterLookImpl::ChangeProcAnim(bool continue_visible, Callback on_end) {
  SetCaption(continue_visible);
  FadeRest(obj("obj_int_dialog_character"), 1, PHRASE_FADE_TIME, Ease::Out, std::move(on_end));
}

void DialogStoryLookImpl::WideScreenUpdate() {
  // The skip control has to be moved first, as the continue control copies its x.
  PictureDialogLookImpl::WideScreenUpdate();
  obj("obj_int_dialog_story_continue").SetPosX(skip().pos().x);
}

void DialogStoryLookImpl::ChangeBeginAnim(Callback on_end) {
  FadeRest(obj("txt_int_dialog_story"), 0, PAGE_FADE_TIME, Ease::In, std::move(on_end));
}

void DialogStoryLookImpl::ChangeProcAnim() { FadeRest(obj("txt_int_dialog_story"), 1, PAGE_FADE_TIME, Ease::Out); }

void DialogVideoLookImpl::SubtitleShowAnim() {
  FadeRest(obj("txt_int_dialog_video_subtitle"), 1, SUBTITLE_FADE_TIME, Ease::InOut);
}

void DialogVideoLookImpl::SubtitleHideAnim() {
  FadeRest(obj("txt_int_dialog_video_subtitle"), 0, SUBTITLE_FADE_TIME, Ease::InOut);
}

void DialogHoLookImpl::Init() { ui().BindButtonHover(obj("obj_int_dialog_ho_button")); }

void DialogHoLookImpl::ShowAnim(Callback on_end) {
  audio().PlaySfx("common/audio/aud_ho_win");
  ui().Lock(true, DIALOG_FADE_TIME);
  // The root grows for the full 0.6 s, while the object below stays invisible for 0.3 s and fades
  // in during the other 0.3 s. HideAnim mirrors this: that object is gone halfway through the
  // shrinking.
  obj("obj_int_dialog_ho_root").SetScale(0).ScaleTo(1, DIALOG_FADE_TIME, std::move(on_end), Ease::Out);
  obj("obj_int_dialog_ho_impl")
      .SetAlp(0)
      .Animate(Prop::Alp, {{0, 0}, {DIALOG_FADE_TIME / 2, 0}, {DIALOG_FADE_TIME, 1, Ease::Out}});
}

void DialogHoLookImpl::HideAnim(Callback on_end) {
  obj("obj_int_dialog_ho_root").ScaleTo(0, DIALOG_FADE_TIME, std::move(on_end), Ease::In);
  obj("obj_int_dialog_ho_impl").FadeTo(0, DIALOG_FADE_TIME / 2, {}, Ease::In);
  ui().Lock(true, DIALOG_FADE_TIME);
  // Runs as the hiding starts, not when it ends. There may be no shown location, hence the test.
  if (Location* location = room().shown_location()) location->CompleteAnimFunc();
}

void TextBoxLookImpl::ShowAnim(Callback on_end) {
  obj("obj_int_dialog_impl").SetAlp(0).FadeTo(1, TEXT_BOX_FADE_TIME, std::move(on_end), Ease::Out);
}

void TextBoxLookImpl::HideAnim(Callback on_end) {
  obj("obj_int_dialog_impl").FadeTo(0, TEXT_BOX_FADE_TIME, std::move(on_end), Ease::Out);
}
