#pragma once

#include "shared/interface/dialog_character.h"
#include "shared/interface/dialog_ho.h"
#include "shared/interface/dialog_story.h"
#include "shared/interface/dialog_video.h"
#include "shared/interface/text_box.h"

// The looks of the dialogs that tell the story and speak to the player.

// A dialog that fades as a whole, together with the picture that its base has borrowed, and has a skip control. The
// three picture dialogs' looks share it, each over the class that its own base asks for, which names their operations.
template <class Role>
class PictureDialogLookImpl : public Role {
 public:
  PictureDialogLookImpl(const Widget& base, double skip_x) : Role(base), base_(base), skip_x_(skip_x) {}

 protected:
  void FadeIn(Callback on_end);
  void FadeOut(Callback on_end);
  void SkipFadeIn(Callback on_end);

  void Init() override;
  void WideScreenUpdate() override;
  Obj base() const { return base_.root(); }
  Obj skip() const { return this->obj(Join("obj_", base_.name(), "_skip")); }

 private:
  const Widget& base_;
  double skip_x_;
};

extern template class PictureDialogLookImpl<DialogCharacterLook>;
extern template class PictureDialogLookImpl<DialogStoryLook>;
extern template class PictureDialogLookImpl<DialogVideoLook>;

class DialogCharacterLookImpl final : public PictureDialogLookImpl<DialogCharacterLook> {
 public:
  explicit DialogCharacterLookImpl(const Widget& base) : PictureDialogLookImpl(base, 977) {}

  const GridSizing& sizing() const override { return SIZING; }
  void ShowAnim(bool continue_visible, bool fade, Callback on_end) override;
  void HideAnim(bool fade, Callback on_end) override;
  void ChangeBeginAnim(Callback on_end) override;
  void ChangeProcAnim(bool continue_visible, Callback on_end) override;

 private:
  // Whole on the screen around four lines of a phrase, with the box low (its strip at y 732) or raised by 40.
  static constexpr GridSizing SIZING{.corner = {56, 56}, .mid = {8, 8}, .fixed = {600, 124}};

  void Init() override;
  void SetCaption(bool continue_visible);
};

class DialogStoryLookImpl final : public PictureDialogLookImpl<DialogStoryLook> {
 public:
  explicit DialogStoryLookImpl(const Widget& base) : PictureDialogLookImpl(base, 465) {}

  void ShowAnim(Callback on_end) override { FadeIn(std::move(on_end)); }
  void HideAnim(Callback on_end) override { FadeOut(std::move(on_end)); }
  void SkipShowAnim(Callback on_end) override { SkipFadeIn(std::move(on_end)); }

  void ChangeBeginAnim(Callback on_end) override;
  void ChangeProcAnim() override;

 private:
  void WideScreenUpdate() override;
};

class DialogVideoLookImpl final : public PictureDialogLookImpl<DialogVideoLook> {
 public:
  explicit DialogVideoLookImpl(const Widget& base) : PictureDialogLookImpl(base, 465) {}

  void ShowAnim(Callback on_end) override { FadeIn(std::move(on_end)); }
  void HideAnim(Callback on_end) override { FadeOut(std::move(on_end)); }
  void SkipShowAnim(Callback on_end) override { SkipFadeIn(std::move(on_end)); }

  void SubtitleShowAnim() override;
  void SubtitleHideAnim() override;
};

class DialogHoLookImpl final : public DialogHoLook {
 public:
  using DialogHoLook::DialogHoLook;

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;

 private:
  void Init() override;
};

class TextBoxLookImpl final : public TextBoxLook {
 public:
  using TextBoxLook::TextBoxLook;

  const GridSizing& sizing() const override { return SIZING; }
  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;

 private:
  static constexpr GridSizing SIZING{.corner = {247, 131}, .mid = {1, 1}, .min = {494, 262}, .max = {494, 500}};
};
