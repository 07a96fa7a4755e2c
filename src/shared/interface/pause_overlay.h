#pragma once

#include <vector>

#include "interface/pause_look.h"

// Covers the game while the platform has it paused. On phones and tablets it does the pausing too.
class PauseOverlay : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Pause;
  PauseOverlay(Level& level, std::string name) : Widget(level, std::move(name)), look_(*this) {}

  void Init() override;
  void Hide();

 private:
  void Show();
  void SetGamePaused(bool paused);

  PauseLook look_;
  std::vector<Obj> paused_dialogs_;
};
