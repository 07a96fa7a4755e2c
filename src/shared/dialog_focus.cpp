/*
 * Finds the objects behind a dialog's controls by building their names, then changes cursor, glow,
 * colour and sound as the mouse comes and goes. Check boxes and sliders share EnterLabelled and
 * LeaveLabelled, which remember the one lit label and its former colour. Buttons and profile rows
 * keep no such memory.
 */
#include "shared/dialog_focus.h"

#include <utility>

#include "platform/audio_mixer.h"
#include "platform/cursor_manager.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "shared/glow.h"
#include "shared/names.h"

namespace common_impl {

namespace {

using platform::Cursor;

constexpr Color FOCUSED_LABEL{0.8588, 0.8588, 0.8588};
constexpr Color PROFILE_NAME{0.219608, 0.0823529, 0.00392157};
constexpr Color SELECTED_PROFILE_NAME{0.5411, 0, 0};
constexpr double PROFILE_FADE_TIME = 0.2;

}  // namespace

void DialogFocus::DialogButtonMouseDown(std::string_view dialog, std::string_view button) {
  platform().log().Write(Join("Dialog ", dialog, ": button ", button));
  platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_click_menu");
}

void DialogFocus::PlayGuidance() {
  platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_guidance");
}

// A button without an animated glow has its still one in both performance modes.
Obj DialogFocus::ButtonGlow(std::string_view button) const {
  // The performance mode is read on each call, so a change takes effect at the next hover.
  const Obj animated = obj(Join("anm_", button, "_focus"));
  const bool full = platform().display().performance_mode() == platform::PerformanceMode::Full;
  return full && animated.Exists() ? animated : obj(Join("spr_", button, "_focus"));
}

void DialogFocus::DialogButtonMouseEnter(std::string_view button, FocusSound sound) {
  platform().cursors().Set(Cursor::Hand);
  const Obj glow = ButtonGlow(button);
  // A button without a glow still gets the hand cursor, but neither sound nor fade.
  if (!glow.Exists()) return;
  if (sound == FocusSound::Play) PlayGuidance();
  FadeGlow(glow.SetShown(true), true);
}

void DialogFocus::DialogButtonMouseLeave(std::string_view button) {
  platform().cursors().Set(Cursor::Default);
  const Obj glow = ButtonGlow(button);
  // The glow stays shown while it fades and is hidden by the callback afterwards. The callback
  // holds its own copy of the handle, since it can run after this method has returned.
  if (glow.Exists()) FadeGlow(glow.SetShown(true), false, [glow] { glow.SetShown(false); });
}

void DialogFocus::DialogCheckMouseEnter(std::string_view sender) {
  // For "options_cursor" these are "txt_dialog_options_cursor" and
  // "spr_dialog_options_cursor_check_focus".
  EnterLabelled(obj(Join("txt_dialog_", sender)), obj(Join("spr_dialog_", sender, "_check_focus")));
}

void DialogFocus::DialogCheckMouseLeave(std::string_view sender) {
  LeaveLabelled(obj(Join("spr_dialog_", sender, "_check_focus")));
}

void DialogFocus::DialogScrollMouseEnter(std::string_view dialog, std::string_view slider) {
  EnterLabelled(obj(Join("txt_dialog_", dialog, "_", slider)),
                obj(Join("spr_dialog_", dialog, "_", slider, "_scroll_slider_focus")));
}

void DialogFocus::DialogScrollMouseLeave(std::string_view dialog, std::string_view slider) {
  LeaveLabelled(obj(Join("spr_dialog_", dialog, "_", slider, "_scroll_slider_focus")));
}

void DialogFocus::EnterLabelled(const Obj& label, const Obj& glow) {
  // The former label gets its colour back before the new one's is read. This covers a move from
  // label to label without a leave between, and entering the same label twice: read first, the
  // colour saved would be FOCUSED_LABEL and the original lost.
  lit_label_.SetFontColor(label_color_);
  lit_label_ = label;
  label_color_ = label.font_color();
  label.SetFontColor(FOCUSED_LABEL);
  platform().cursors().Set(Cursor::Hand);
  FadeGlow(glow, true);
  PlayGuidance();
}

void DialogFocus::LeaveLabelled(const Obj& glow) {
  // Emptying lit_label_ here keeps the next enter from recolouring a label that has already been
  // restored.
  std::exchange(lit_label_, {}).SetFontColor(label_color_);
  platform().cursors().Set(Cursor::Default);
  FadeGlow(glow, false);
}

void DialogFocus::DialogProfileMouseEnter(int row) {
  platform().cursors().Set(Cursor::Hand);
  obj(Join("txt_dialog_profile_names_", row)).SetFontColor(PROFILE_NAME);
  // Setting the opacity first makes each fade start from the same point, even if an earlier one
  // was cut short.
  obj(Join("spr_dialog_profile_names_", row, "_focus")).SetAlp(0).FadeTo(1, PROFILE_FADE_TIME);
}

void DialogFocus::DialogProfileMouseLeave(int row) {
  platform().cursors().Set(Cursor::Default);
  PlayGuidance();
  obj(Join("spr_dialog_profile_names_", row, "_focus")).SetAlp(1).FadeTo(0, PROFILE_FADE_TIME);
}

void DialogFocus::DialogProfileUpdate(int rows, int selected) {
  for (int row = 1; row <= rows; ++row) {
    // A selected value outside 1 to rows, such as 0, leaves all the names in the plain colour.
    obj(Join("txt_dialog_profile_names_", row)).SetFontColor(row == selected ? SELECTED_PROFILE_NAME : PROFILE_NAME);
  }
}

}  // namespace common_impl
