/*
 * Gathers the volumes, the brightness, the display switches and the way to the difficulty in one
 * window, and applies slider and switch changes at once. Open places the controls by the current
 * settings and pauses what runs above the level; from play it also pauses the level itself. Close
 * undoes the pause, saves and hides, and the ways out to the menu and the credits go through it.
 * interrupts_action_ is decided in Open and holds until the next one, so that Close knows whether
 * the profile may be saved.
 */
#include "shared/dialogs/options_dialog.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "platform/game_config.h"
#include "platform/item_transporter.h"
#include "platform/module_loader.h"
#include "platform/settings_store.h"
#include "shared/app.h"
#include "shared/core.h"
#include "shared/dialogs/game_mode_dialog.h"
#include "shared/interface/interface.h"
#include "shared/menu_level.h"
#include "shared/pinch_zoom.h"
#include "shared/profiles.h"

namespace common {

namespace {

using platform::Channel, platform::MAX_GAMMA, platform::MIN_GAMMA, platform::PerformanceMode;

// An index here is cast to a channel in Bind and Open, and MoveVolume turns the channel back into
// a name, so another order would tie sliders to the wrong volumes.
constexpr std::array VOLUME_SLIDERS{"sfx", "env", "mus", "voc"};  // in the order of the channels
constexpr double SAMPLE_TIME = 2;
constexpr double LOWER_COLUMN_RISE = -78;  // with one switch, the difficulty and credits take up the space

}  // namespace

void OptionsDialog::Bind() {
  for (size_t i = 0; i < VOLUME_SLIDERS.size(); ++i) {
    // A deque does not move its elements when it grows at the end, so a slider keeps its address
    // after it has been bound.
    volumes_.emplace_back(level(), name(), VOLUME_SLIDERS[i]).Bind([this, i](double volume, Slider::Move move) {
      MoveVolume(static_cast<Channel>(i), volume, move);
    });
  }
  // A share of 0 gives MIN_GAMMA, 0.5 the value halfway and 1 MAX_GAMMA; Open does the reverse to
  // place the slider.
  gamma_.Bind([this](double share, auto) { platform().display().SetGamma(std::lerp(MIN_GAMMA, MAX_GAMMA, share)); });
  BindChecks();
  BindButton("button_gamemode", [this] { dialogs().gamemode().OpenFromOptions(); });
  BindButton("button_credits", [this] {
    Close();  // first, because a paused level would not lock input for the room switch
    menu().MenuCredits();
  });
  BindButton("button_left", [this] { LeaveForMenu(); });
  BindButton("button_center", [this] { Close(); });
  BindButton("button_right", [this] { Close(); });
}

void OptionsDialog::BindChecks() {
  platform::Display& display = platform().display();
  const auto bind = [this](const std::string& check, Callback toggle) {
    BindCheck(check, [this, toggle = std::move(toggle)] {
      toggle();
      CheckSet();  // the display may have refused
    });
  };
  bind("fullscreen", [&display] { display.SetFullscreen(!display.fullscreen()); });
  bind("widescreen", [this, &display] {
    // Raised for just the length of this call, so whoever asks after it has returned finds it down
    // again.
    is_changing_widescreen_ = true;
    display.SetWidescreen(!display.widescreen());
    is_changing_widescreen_ = false;
  });
  bind("cursor", [&display] { display.SetSystemCursor(!display.system_cursor()); });
  bind("perfmode", [&display] {
    const bool full = display.performance_mode() == PerformanceMode::Full;
    display.SetPerformanceMode(full ? PerformanceMode::Reduced : PerformanceMode::Full);
  });
  const bool pc = core().IsPC();
  // Off the PC these three go, and the performance switch is the one that stays.
  for (const char* check : {"fullscreen", "widescreen", "cursor"}) Part("", check).SetLive(pc);
  Part("spr_", "checks_all").SetLive(pc);
  Part("spr_", "checks_one").SetLive(!pc);
  Part("", "column_lower").SetPosY(pc ? 0 : LOWER_COLUMN_RISE);
}

void OptionsDialog::Open(OptionsCaller caller) {
  const bool from_game = caller == OptionsCaller::Game;
  core().LogTrace(Join("options command = ", from_game ? "game" : "menu"));
  // False for a call from the menu and for one from play between two actions; in both cases Close
  // saves the profile.
  interrupts_action_ = from_game && !app().IsBetweenActions();
  Show(DialogFrom::Cursor);
  // From play the left button leaves for the menu and the right one closes; from the menu there is
  // only the centre one, which closes.
  ButtonsSet(from_game, !from_game, from_game);
  // The credits change the room, so they are not offered during an action or over a cut-scene.
  Part("", "button_credits").SetLive(!interrupts_action_ && !ui().GetDialogVideoActive());
  ShowVersion();
  ShowGameMode();
  CheckSet();
  for (size_t i = 0; i < volumes_.size(); ++i) volumes_[i].Place(platform().mixer().volume(static_cast<Channel>(i)));
  gamma_.Place((platform().display().gamma() - MIN_GAMMA) / (MAX_GAMMA - MIN_GAMMA));

  if (from_game) {
    platform().loader().SetLevelPaused(true);
    ui().BBTHide();  // the caption bar lies above every window, and would cover the heading
  }
  SetPaused(true);
}

// What goes on by itself above the level: flights, the recharges and a cut-scene.
void OptionsDialog::SetPaused(bool paused) {
  platform().transporter().SetPaused(paused);
  for (const InterfaceWidget id : {InterfaceWidget::BtnHint, InterfaceWidget::BtnSkip}) {
    // Find gives null for a button that the interface does not have, which is then passed over.
    if (const auto* button = ui().Find<Widget>(id)) button->root().SetActive(!paused);
  }
  // A lock lies above the windows, and one that is raised now could not end before the level goes on.
  ui().WidgetSetInput(InterfaceWidget::Lock, !paused);
  pinch_zoom().Scale(!paused);
  // The mixer is paused only together with a cut-scene. Without one, opening leaves it running,
  // while closing resumes it in either case.
  if (const auto video = ui().GetDialogVideoActive()) {
    obj(*video).SetPaused(paused);
    platform().mixer().SetPaused(paused);
  } else if (!paused) {
    platform().mixer().SetPaused(false);  // the cut-scene may have been closed meanwhile
  }
}

void OptionsDialog::Close() {
  core().LogTrace("options closed");
  platform().loader().SetLevelPaused(false);
  SetPaused(false);
  // An interrupted action holds back only the profile; the settings are stored every time.
  if (!interrupts_action_) profiles().Save();
  platform().settings().Save();
  core().UpdatePerformanceMode();
  Hide();
}

void OptionsDialog::LeaveForMenu() {
  // interrupts_action_ is not cleared here, so Close below still skips saving the profile.
  if (interrupts_action_) app().AbandonAction();
  core().ApplicationClose();
  Close();
  platform().cursors().Set(platform::Cursor::Default);
  core().LevelSwitch("menu", FROM_GAME);
}

void OptionsDialog::ShowVersion() {
  const platform::GameConfig& config = platform().config();
  // Without a project in the state, the version from the configuration takes its place.
  const std::string version = state().project ? state().project->version : config.project_version;
  Part("txt_", "info")
      .SetRawText(core().IsPC() ? Join(config.engine_version, "/", version)
                                : Join(config.project_version, " ", platform().info().build_number));
}

void OptionsDialog::ShowGameMode() {
  // The difficulty dialog calls this after each confirmation, also for a new game, when this
  // window may be closed.
  if (IsOpen()) Part("txt_", "button_gamemode_mode").SetText(Join("str_dialog_", platform::NameOf(state().gamemode)));
}

void OptionsDialog::CheckSet() {
  if (!IsOpen()) return;
  const platform::Display& display = platform().display();
  SetCheckLight("fullscreen", display.fullscreen());
  SetCheckLight("widescreen", display.widescreen());
  // The light stands for the game's own cursor, hence the opposite of the setting.
  SetCheckLight("cursor", !display.system_cursor());
  SetCheckLight("perfmode", display.performance_mode() == PerformanceMode::Full);
}

// A sample lets the player hear the volume: for a moment after a press, and for as long as a drag lasts.
void OptionsDialog::MoveVolume(Channel channel, double volume, Slider::Move move) {
  platform().mixer().SetVolume(channel, volume);
  const std::string path = Join("assets/levels/common/ad_temp_", VOLUME_SLIDERS[static_cast<size_t>(channel)]);
  // A press ends an earlier sample and starts its own for SAMPLE_TIME. A drag on the same slider
  // finds its path in sample_, lets it play on and stops the timer below. A drop ends it and
  // returns. A drag that arrives with another path ends the old sample first.
  if (move != Slider::Move::Drag || path != sample_) StopSample();
  if (move == Slider::Move::Drop) return;

  // The old value is empty only when nothing is playing, so a continuing drag does not start the
  // sample again.
  if (std::exchange(sample_, path).empty()) platform().mixer().Play(channel, path, true);
  if (move == Slider::Move::Press) {
    obj("cmn_timer_sound").StartTimer(SAMPLE_TIME, [this] { StopSample(); });
  } else {
    obj("cmn_timer_sound").Stop();
  }
}

void OptionsDialog::StopSample() {
  // The path is cleared in the same step, so a second call, say from the timer after a drop, does
  // nothing.
  if (!sample_.empty()) platform().mixer().Stop(std::exchange(sample_, ""));
}

}  // namespace common
