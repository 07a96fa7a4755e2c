/*
 * Connects events to the services that act on them. SubscribeEvents sets up two groups of
 * listeners, one for the interface's widgets and one for the platform; most handlers forward
 * straight to a service, and the ones that need several steps or a decision have their own On...
 * method. No state is kept here: each handler asks the services how things stand when its event
 * arrives.
 */
#include "shared/core_messages.h"

#include "levels/common/back_key.h"
#include "levels/common/hints.h"
#include "levels/common/map_marks.h"
#include "levels/common/puzzles.h"
#include "levels/common/searches.h"
#include "levels/common/tutorial.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/dialogs/dialogs.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/dialogs/screen_mode_dialog.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/menu_level.h"
#include "shared/messages.h"
#include "shared/navigation.h"
#include "shared/timers.h"

namespace common {

namespace {
constexpr double GUIDE_LOCK_TIME = 0.6;
}

void CoreMessages::SubscribeEvents() {
  ListenToWidgets();
  ListenToPlatform();
}

void CoreMessages::ListenToWidgets() {
  Listen<Event_ButtonGuide_Click>([this](const auto&) { OnGuideButton(); });
  Listen<Event_ButtonHint_Click>([this](const auto& click) { hints().ButtonHint_Click(click.hint_state); });
  Listen<Event_ButtonInfo_Click>([this](const auto&) { puzzles().ButtonInfo_Click(); });
  Listen<Event_ButtonReset_Click>([this](const auto&) { puzzles().ButtonReset_Click(); });
  Listen<Event_ButtonSkip_Click>([this](const auto& click) { puzzles().ButtonSkip_Click(click.skip_ready); });
  // The inventory's auto-hide is flipped before the puzzles hear of the click, so ButtonLock_Click
  // already finds the new setting.
  Listen<Event_ButtonLock_Click>([this](const auto&) {
    ui().InventoryAutoHideSet(!ui().InventoryAutoHideGet());
    puzzles().ButtonLock_Click();
  });
  Listen<Event_ButtonMap_Click>([this](const auto&) { map_marks().ButtonMap_Click(); });
  Listen<Event_ButtonMenu_Click>([this](const auto&) { OnMenuButton(); });
  Listen<Event_FrameSubroom_Click>([this](const auto&) {
    navigation().CloseSubRoom();
    ui().CheaterUpdateSubroom("");
  });
  Listen<Event_Tutorial_Click>([this](const auto& click) { tutorial().Tutorial_Click(click.button_id); });
  Listen<Event_DialogHo_Show>([this](const auto&) { searches().DialogHo_Show(); });
  Listen<Event_DialogHo_Hide>([this](const auto&) { searches().DialogHo_Hide(); });
  Listen<Event_PanelNotification_Click>([this](const auto& click) {
    platform().log().Write("Notification Panel Clicked. Notification type: " + click.notification_type);
  });
}

// Logs that a notification came and ignores what it carries. The listener keeps the bare pointer,
// so the name must outlive the subscription, as a string literal does.
template <class Notification>
void CoreMessages::Trace(const char* name) {
  Listen<Notification>([this, name](const auto&) { platform().log().Write(name); });
}

void CoreMessages::ListenToPlatform() {
  Listen<platform::DeveloperKey>([this](const auto& press) { OnDeveloperKey(press.key); });
  Listen<platform::ScreenModeChanged>([this](const auto& change) { OnScreenModeChanged(change); });
  Trace<platform::GotoMainMenu>("GotoMainMenu");
  Trace<platform::FullHideWait>("FullHideWait");
  Trace<platform::FullBack>("FullBack");
  Trace<platform::ApplicationUnpaused>("Application_Unpaused");
  // The back key is listened for on Android alone; on other devices no handler is registered.
  if (platform().info().device == platform::Device::Android) {
    Listen<platform::BackKeyPressed>([this](const auto&) { back_key().AndroidBackPressed(); });
  }
}

void CoreMessages::OnGuideButton() {
  // The interface is locked before anything else, for GUIDE_LOCK_TIME, and the timer is put on
  // hold before the guide is shown.
  ui().Lock(true, GUIDE_LOCK_TIME);
  dialogs().PlayClickSound();
  timers().HoldTimer(true);
  ui().StrategyGuideShow();
}

void CoreMessages::OnMenuButton() {
  // In the Scr chapter the menu button leaves the hub room instead of opening the options. If the
  // level has no such location, the click does nothing.
  if (chapter().current() == ProgressType::Scr) {
    if (Location* hub = level().FindLocation("rm_mysteryroom")) hub->ExitRoom();
    return;
  }
  puzzles().ButtonMenu_Click();
  dialogs().options().Open(OptionsCaller::Game);
}

// Turns a key code into a number from 1 to 12, which relies on the F-key codes being consecutive:
// KEY_F1 + 2 gives 3. A number without a registered jump is ignored; otherwise it also goes to the
// new level as its parameter, here "3".
void CoreMessages::OnDeveloperKey(int key) {
  if (key < platform::KEY_F1 || key > platform::KEY_F12) return;
  const int number = key - platform::KEY_F1 + 1;
  if (const CheaterKey* jump = chapter().FindCheaterKey(number)) core().LevelSwitch(jump->level, Join(number));
}

void CoreMessages::OnScreenModeChanged(const platform::ScreenModeChanged& change) {
  core().LogTrace(
      Join("[ ! ] Изменение режима экрана: ширина = ", static_cast<int>(platform().display().width()), "."));
  // The dialog opens when the change carries neither toggle flag and the menu allows windows. In
  // all other cases the options just bring their checks into line with the mode.
  if (!change.togglefullscreen && !change.togglewidescreen && menu().is_enabled_show_window()) {
    core().LogTrace("[ ! ] Изменение режима экрана: невозможно.");
    // The event does not say which setting was being changed, so the options dialog is asked.
    dialogs().togglescreen().Open(dialogs().options().is_changing_widescreen() ? ScreenMode::Wide : ScreenMode::Full);
  } else {
    core().LogTrace("[ ! ] Изменение режима экрана: установка опций.");
    dialogs().options().CheckSet();
  }
}

}  // namespace common
