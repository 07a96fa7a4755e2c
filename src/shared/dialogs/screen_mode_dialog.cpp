/*
 * Tells the player about a screen mode in a window with one button, fits the frame to it at each
 * opening, and has the menu run its sound device check once the button has closed it.
 */
#include "shared/dialogs/screen_mode_dialog.h"

#include "shared/interface/frame_grid.h"
#include "shared/menu_level.h"

namespace common {

namespace {
constexpr GridSizing FRAME{.corner = {32, 32}, .border = {0, 140}, .fixed = {400, 0}, .min = {0, 150}, .max = {0, 500}};
}

void ScreenModeDialog::Bind() {
  BindButton("button_center", [this] { Close(); });
}

void ScreenModeDialog::Open(ScreenMode mode) {
  Show(DialogFrom::Centre);
  obj("txt_dialog_togglescreen").SetText(mode == ScreenMode::Wide ? "str_dialog_widescreen" : "str_dialog_fullscreen");
  FitFrame(FRAME);
}

void ScreenModeDialog::Close() {
  Hide();
  menu().SoundDeviceCheck();
}

}  // namespace common
