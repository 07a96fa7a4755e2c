#pragma once

#include "shared/dialogs/system_dialog.h"

namespace common {

enum class ScreenMode { Full, Wide };

// Tells the player that a screen mode cannot be changed.
class ScreenModeDialog : public SystemDialog {
 public:
  explicit ScreenModeDialog(Level& level) : SystemDialog(level, "togglescreen") {}

  void Open(ScreenMode mode);

 private:
  void Bind() override;
  void Back() override { Close(); }
  void Close();
};

}  // namespace common
