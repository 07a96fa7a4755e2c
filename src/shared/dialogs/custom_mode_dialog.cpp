/*
 * Lets the player set up the custom game mode with switches and two sliders. Each change goes
 * straight into the profile state, and Refresh then redraws all the controls from there, so the
 * state is the single source of what is shown. The other services hear of the changes when the
 * centre button calls UpdateGameMode.
 */
#include "shared/dialogs/custom_mode_dialog.h"

#include <cmath>

#include "shared/core.h"

namespace common {

namespace {

constexpr double MIN_SECONDS = 15;
constexpr double MAX_SECONDS = 90;

// Pairs a check's name with its CustomMode field, so one table serves both the binding and the
// lights.
struct Switch {
  const char* name;
  bool CustomMode::*on;
};
constexpr Switch SWITCHES[] = {
    {"skip", &CustomMode::skip},
    {"hint", &CustomMode::hint},
    {"cursor", &CustomMode::cursor},
    {"plus_inv", &CustomMode::plus_inv},
    {"sparkle_area", &CustomMode::sparkle_area},
    {"tutorial", &CustomMode::tutorial},
    {"tasks", &CustomMode::tasks},
    {"text", &CustomMode::text},
    {"sparkle_ho", &CustomMode::sparkle_ho},
};

// The inverse of the lerp in BindSlider: 15 seconds gives 0, 52.5 gives 0.5 and 90 gives 1.
double ShareOf(double seconds) { return (seconds - MIN_SECONDS) / (MAX_SECONDS - MIN_SECONDS); }

}  // namespace

void CustomModeDialog::Bind() {
  for (const Switch& row : SWITCHES) {
    BindCheck(row.name, [this, on = row.on] {
      state().gamemode_custom.*on = !(state().gamemode_custom.*on);
      Refresh();
    });
  }
  BindSlider(hint_, &CustomMode::hint_value);
  BindSlider(skip_, &CustomMode::skip_value);
  BindButton("button_center", [this] {
    Hide();
    core().UpdateGameMode();
  });
}

void CustomModeDialog::BindSlider(Slider& slider, double CustomMode::*seconds) {
  slider.Bind([this, seconds](double share, Slider::Move) {
    // A share of 0.4 stores 45 seconds. Fractions are kept here and rounded only for the label.
    state().gamemode_custom.*seconds = std::lerp(MIN_SECONDS, MAX_SECONDS, share);
    Refresh();
  });
}

void CustomModeDialog::Open() {
  Show(DialogFrom::Cursor);
  Refresh();
}

void CustomModeDialog::Refresh() {
  const CustomMode& custom = state().gamemode_custom;
  for (const Switch& row : SWITCHES) SetCheckLight(row.name, custom.*row.on);
  hint_.Place(ShareOf(custom.hint_value));
  skip_.Place(ShareOf(custom.skip_value));
  Part("txt_", "hint_value").SetParam(0, Join(std::lround(custom.hint_value)));
  Part("txt_", "skip_value").SetParam(0, Join(std::lround(custom.skip_value)));
}

}  // namespace common
