#pragma once

#include <string_view>

#include "shared/interface/conversation.h"
#include "shared/interface/frame_grid.h"
#include "shared/interface/picture_dialog.h"
#include "shared/interface/show_hide.h"

// What the character dialog asks of its look: the box's grid, its fades, and the change of a phrase.
class DialogCharacterLook : public Look {
 public:
  using Look::Look;

  virtual const GridSizing& sizing() const = 0;
  // Without the fade the box comes or goes at once, and the callback runs at once.
  virtual void ShowAnim(bool continue_visible, bool fade, Callback on_end) = 0;
  virtual void HideAnim(bool fade, Callback on_end) = 0;
  virtual void ChangeBeginAnim(Callback on_end) = 0;
  virtual void ChangeProcAnim(bool continue_visible, Callback on_end) = 0;
};

// The box in which a character speaks, a phrase at a time. Conversations decides what is said.
class DialogCharacter : public PictureDialog {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogCharacter;
  static constexpr int CHOICES = 3;
  DialogCharacter(Level& level, std::string name, const MakeLook<DialogCharacterLook, DialogCharacter>& make_look)
      : PictureDialog(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  // Opens the box, or changes the phrase of the conversation that it shows.
  void Show(const Conversation& conversation, std::string_view text_id);
  void Hide(bool fade);
  void ContinueClick(bool answer = false);
  void SkipClick();

 private:
  void Open(const Conversation& conversation, std::string_view text_id);
  void ChangePhrase(std::string text_id, bool continue_visible);

  std::unique_ptr<DialogCharacterLook> look_;
  ShowHide presence_{look_->root()};
  Callback on_click_;
  Callback on_skip_;
};
