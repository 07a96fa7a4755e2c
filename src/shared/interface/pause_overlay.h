#pragma once

#include <vector>

#include "shared/interface/widget.h"

// What the pause overlay asks of its look.
class PauseLook : public Look {
 public:
  using Look::Look;

  virtual void ShowAnim(bool takes_input) = 0;
  virtual void HideAnim() = 0;
};

// Covers the game while the platform has it paused. On phones and tablets it does the pausing too.
class PauseOverlay : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Pause;
  PauseOverlay(Level& level, std::string name, const MakeLook<PauseLook, PauseOverlay>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  void Hide();

 private:
  void Show();
  void SetGamePaused(bool paused);

  std::unique_ptr<PauseLook> look_;
  std::vector<Obj> paused_dialogs_;
};
