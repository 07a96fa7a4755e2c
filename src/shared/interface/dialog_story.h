#pragma once

#include <string_view>

#include "shared/interface/picture_dialog.h"
#include "shared/interface/show_hide.h"

// What the story dialog asks of its look: its fades, the skip control's, and the change of a page's text.
class DialogStoryLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void SkipShowAnim(Callback on_end) = 0;
  virtual void ChangeBeginAnim(Callback on_end) = 0;
  virtual void ChangeProcAnim() = 0;
};

// A page of story: a picture with a text. The caller says what continue and skip do, and hides the panel.
class DialogStory : public PictureDialog {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogStory;
  DialogStory(Level& level, std::string name, const MakeLook<DialogStoryLook, DialogStory>& make_look)
      : PictureDialog(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  // With the picture that is already shown, only the text changes.
  void Show(std::string_view picture_name, std::string_view text_id, Callback on_click, Callback on_skip,
            double skip_delay);
  void Hide();
  void ContinueClick();
  void SkipClick();

 private:
  std::unique_ptr<DialogStoryLook> look_;
  ShowHide presence_{look_->root()};
  Callback on_click_;
  Callback on_skip_;
};
