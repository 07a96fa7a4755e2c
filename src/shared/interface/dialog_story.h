#pragma once

#include <string_view>

#include "interface/dialog_looks.h"
#include "shared/interface/picture_dialog.h"
#include "shared/interface/show_hide.h"

// A page of story: a picture with a text. The caller says what continue and skip do, and hides the panel.
class DialogStory : public PictureDialog {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogStory;
  using PictureDialog::PictureDialog;

  void Init() override;
  // With the picture that is already shown, only the text changes.
  void Show(std::string_view picture_name, std::string_view text_id, Callback on_click, Callback on_skip,
            double skip_delay);
  void Hide();
  void ContinueClick();
  void SkipClick();

 private:
  DialogStoryLook look_{*this};
  ShowHide presence_{look_.root()};
  Callback on_click_;
  Callback on_skip_;
};
