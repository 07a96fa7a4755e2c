/*
 * Lights one of four difficulties and applies it only on confirmation. Pressing a check changes
 * just lit_; Confirm writes that to the state, and Start confirms before it starts the story that
 * OpenForNewGame kept. Both ways of opening share the window, so each sets the height and the
 * buttons itself.
 */
#include "shared/dialogs/game_mode_dialog.h"

#include <array>

#include "platform/cursor_manager.h"
#include "platform/phone_bridge.h"
#include "shared/core.h"
#include "shared/dialogs/custom_mode_dialog.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/dialogs/play_choice_dialog.h"
#include "shared/locks.h"

namespace common {

namespace {
constexpr std::array MODES{GameMode::Casual, GameMode::Advanced, GameMode::Hardcore, GameMode::Custom};
constexpr double OVER_OPTIONS_RISE = -46;  // the options stand as high, above the item bar
}  // namespace

void GameModeDialog::Bind() {
  for (const GameMode mode : MODES) {
    BindCheck(std::string(platform::NameOf(mode)), [this, mode] {
      CheckDown(mode);
      // Opens on a press even when Custom is already lit, so that its settings can be reached
      // again.
      if (mode == GameMode::Custom) dialogs().gamemode_custom().Open();
    });
  }
  BindButton("button_left", [this] { Confirm(); });
  BindButton("button_center", [this] { Start(); });
  BindButton("button_right", [this] { Hide(); });
}

void GameModeDialog::OpenForNewGame(ProgressType story, DialogFrom from) {
  story_ = story;
  Show(from);
  Part("", "body").SetPosY(0);
  ButtonsSet(false, true, false);
  CheckDown(state().gamemode);
}

void GameModeDialog::OpenFromOptions() {
  Show(DialogFrom::Cursor);
  Part("", "body").SetPosY(OVER_OPTIONS_RISE);
  ButtonsSet(true, false, true);
  CheckDown(state().gamemode);
}

void GameModeDialog::CheckDown(GameMode chosen) {
  lit_ = chosen;
  for (const GameMode mode : MODES) SetCheckLight(platform::NameOf(mode), mode == chosen);
}

// The back key comes here too: it keeps the lit choice, and for a new game it does not start the
// story.
void GameModeDialog::Confirm() {
  Hide();
  state().gamemode = lit_;
  core().UpdateGameMode();
  if (platform().info().IsPhoneOrTablet()) {
    platform().phone().SendUsageEvent(platform::UsageEvent::DifficultyChosen, platform::NameOf(lit_));
  }
  dialogs().options().ShowGameMode();
}

void GameModeDialog::Start() {
  // Comes first, so that the story starts with the chosen difficulty already in the state.
  Confirm();
  dialogs().playchoice().Hide();
  locks().Lock(true);
  platform().cursors().Set(platform::Cursor::Null);
  core().StartStory(story_);
}

}  // namespace common
