#pragma once

#include "shared/interface/frame_grid.h"
#include "shared/interface/widget.h"

// The looks of the dialogs that tell the story and speak to the player.

// A dialog that fades as a whole, together with the picture that its base has borrowed, and has a skip control.
class PictureDialogLook : public Look {
 public:
  PictureDialogLook(const Widget& base, double skip_x) : Look(base), base_(base), skip_x_(skip_x) {}

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void SkipShowAnim(Callback on_end);

 protected:
  void Init() override;
  void WideScreenUpdate() override;
  Obj base() const { return base_.root(); }
  Obj skip() const { return obj(Join("obj_", base_.name(), "_skip")); }

 private:
  const Widget& base_;
  double skip_x_;
};

class DialogCharacterLook : public PictureDialogLook {
 public:
  // Whole on the screen around four lines of a phrase, with the box low (its strip at y 732) or raised by 40.
  static constexpr GridSizing SIZING{.corner = {56, 56}, .mid = {8, 8}, .fixed = {600, 124}};
  explicit DialogCharacterLook(const Widget& base) : PictureDialogLook(base, 977) {}

  void ShowAnim(bool continue_visible, bool fade, Callback on_end);
  void HideAnim(bool fade, Callback on_end);
  void ChangeBeginAnim(Callback on_end);
  void ChangeProcAnim(bool continue_visible, Callback on_end);

 private:
  void Init() override;
  void SetCaption(bool continue_visible);
};

class DialogStoryLook : public PictureDialogLook {
 public:
  explicit DialogStoryLook(const Widget& base) : PictureDialogLook(base, 465) {}

  void ChangeBeginAnim(Callback on_end);
  void ChangeProcAnim();

 private:
  void WideScreenUpdate() override;
};

class DialogVideoLook : public PictureDialogLook {
 public:
  explicit DialogVideoLook(const Widget& base) : PictureDialogLook(base, 465) {}

  void SubtitleShowAnim();
  void SubtitleHideAnim();
};

class DialogHoLook : public Look {
 public:
  using Look::Look;

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);

 private:
  void Init() override;
};

class TextBoxLook : public Look {
 public:
  static constexpr GridSizing SIZING{.corner = {247, 131}, .mid = {1, 1}, .min = {494, 262}, .max = {494, 500}};
  using Look::Look;

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
};
