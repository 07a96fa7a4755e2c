#include "shared/core_messages.h"

#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/dialogs/dialogs.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/dialogs/screen_mode_dialog.h"
#include "shared/interface/interface.h"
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
  Listen<Event_FrameSubroom_Click>([this](const auto&) {
    navigation().CloseSubRoom();
    ui().CheaterUpdateSubroom("");
  });
  Listen<Event_PanelNotification_Click>([this](const auto& click) {
    platform().log().Write("Notification Panel Clicked. Notification type: " + click.notification_type);
  });
}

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
}

void CoreMessages::OnGuideButton() {
  ui().Lock(true, GUIDE_LOCK_TIME);
  dialogs().PlayClickSound();
  timers().HoldTimer(true);
  ui().StrategyGuideShow();
}

void CoreMessages::OnDeveloperKey(int key) {
  if (key < platform::KEY_F1 || key > platform::KEY_F12) return;
  const int number = key - platform::KEY_F1 + 1;
  if (const CheaterKey* jump = chapter().FindCheaterKey(number)) core().LevelSwitch(jump->level, Join(number));
}

void CoreMessages::OnScreenModeChanged(const platform::ScreenModeChanged& change) {
  core().LogTrace(
      Join("[ ! ] Изменение режима экрана: ширина = ", static_cast<int>(platform().display().width()), "."));
  if (!change.togglefullscreen && !change.togglewidescreen && menu().is_enabled_show_window()) {
    core().LogTrace("[ ! ] Изменение режима экрана: невозможно.");
    dialogs().togglescreen().Open(dialogs().options().is_changing_widescreen() ? ScreenMode::Wide : ScreenMode::Full);
  } else {
    core().LogTrace("[ ! ] Изменение режима экрана: установка опций.");
    dialogs().options().CheckSet();
  }
}

}  // namespace common
