#pragma once

#include <string_view>

#include "interface/dialog_looks.h"
#include "shared/interface/conversation.h"
#include "shared/interface/picture_dialog.h"
#include "shared/interface/show_hide.h"

// The box in which a character speaks, a phrase at a time. Conversations decides what is said.
class DialogCharacter : public PictureDialog {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogCharacter;
  static constexpr int CHOICES = 3;
  using PictureDialog::PictureDialog;

  void Init() override;
  // Opens the box, or changes the phrase of the conversation that it shows.
  void Show(const Conversation& conversation, std::string_view text_id);
  void Hide(bool fade);
  void ContinueClick(bool answer = false);
  void SkipClick();

 private:
  void Open(const Conversation& conversation, std::string_view text_id);
  void ChangePhrase(std::string text_id, bool continue_visible);

  DialogCharacterLook look_{*this};
  ShowHide presence_{look_.root()};
  Callback on_click_;
  Callback on_skip_;
};
