#pragma once

#include "shared/dialogs/slider.h"
#include "shared/dialogs/system_dialog.h"
#include "shared/profile_state.h"

namespace common {

// The switches and recharge times of the custom difficulty. Each is written as soon as it is changed.
class CustomModeDialog : public SystemDialog {
 public:
  explicit CustomModeDialog(Level& level) : SystemDialog(level, "gamemode_custom") {}

  void Open();

 private:
  void Bind() override;
  void BindSlider(Slider& slider, double CustomMode::*seconds);
  void Refresh();

  Slider hint_{level(), name(), "hint"};
  Slider skip_{level(), name(), "skip"};
};

}  // namespace common
