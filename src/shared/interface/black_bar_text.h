#pragma once

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the caption bar asks of its look: a plate fitted to a caption, which fades in and out.
class BlackBarTextLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void SetText(std::string_view text_id) = 0;
};

// The caption bar. A new text waits for the old one to fade out, and only the latest waiting text is kept.
class BlackBarText : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::BlackBarText;
  BlackBarText(Level& level, std::string name, const MakeLook<BlackBarTextLook, BlackBarText>& make_look);

  void Init() override;
  void Show(std::string text_id);
  void Hide();
  // Hides a text that the player has had time to see: one said in this very tick is part of what is coming up, and
  // stays over it.
  void GiveWay();
  // While a card holds the player's eye, the time to read a caption does not run; it starts afresh afterwards.
  void Hold(bool held);

 private:
  void Display(const std::string& text_id);
  void StartReading();

  std::unique_ptr<BlackBarTextLook> look_;
  ShowHide presence_;
  bool isalreadyshow_ = false;  // stays set while one text makes way for the next
  double said_at_ = -1;         // the clock at the latest Show
  bool held_ = false;
};
