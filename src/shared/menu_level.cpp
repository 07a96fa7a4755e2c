#include "shared/menu_level.h"

#include <utility>

#include "platform/audio_mixer.h"
#include "platform/cursor_manager.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/profile_store.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/dialogs/dialogs.h"
#include "shared/dialogs/game_mode_dialog.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/dialogs/play_choice_dialog.h"
#include "shared/dialogs/profile_dialog.h"
#include "shared/dialogs/screen_mode_dialog.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/room_switcher.h"

namespace common {

namespace {

// The level's tick after that of its first frame.
constexpr int LATER_PAGES_TICK = 2;

}  // namespace

void MenuLevel::MenuLoad(const std::optional<std::string>& parameter, const std::vector<LocationFactory>& rooms,
                         std::vector<LocationFactory> later) {
  // Another copy of the game keeps its files in the same folder. This one only says so and ends at the answer, having
  // read no save and stored nothing, so that it cannot write its older state over the other's.
  if (const platform::FolderAccess& folders = platform().folders();
      folders.status == platform::FolderAccess::Status::InUse) {
    platform().cursors().Set(platform::Cursor::Default);
    dialogs().ShowNotice("inuse", DialogFrom::Centre, folders.folder.string());
    return;
  }
  // A damaged or missing save is left as it is, with the defaults in memory for nobody, until the profile check tells
  // the player and keeps a damaged file. Repaired here, it would be replaced before anyone knew.
  if (profiles().Load() != LoadOutcome::Whole) {
    platform().log().Write("public.Start Проверка профилей: текущий поврежден.");
    profiles().ProfileInit();
  }
  is_fromgame_ = parameter.has_value();
  // The logo's first frames need none of the later pages, and the player can reach them only from the main menu.
  const bool logo_first = !is_fromgame_ && !state().is_scr;
  if (logo_first) {
    chapter().LoadLocations("menu", rooms);
    later_pages_ = std::move(later);
  } else {
    std::vector<LocationFactory> pages = rooms;
    pages.insert(pages.end(), later.begin(), later.end());
    chapter().LoadLocations("menu", pages);
  }
  platform().cursors().Set(platform::Cursor::Default);
  is_inmenunow_ = true;
  is_enabled_show_window_ = false;

  if (!is_fromgame_) room().BeforeNextOpen("rm_menu", [this] { StartUpChecks(); });
  if (std::exchange(state().is_scr, false)) {
    profiles().Save();  // or the profile check would bring the flag back
    navigation().GotoRoom("rm_extra");
  } else {
    navigation().GotoRoom(is_fromgame_ ? "rm_menu" : "rm_intro");
  }
}

void MenuLevel::AfterTick() {
  if (later_pages_.empty() || ++ticks_ < LATER_PAGES_TICK) return;
  chapter().LoadLocations("menu", std::exchange(later_pages_, {}));
}

void MenuLevel::StartUpChecks() {
  is_enabled_show_window_ = true;
  // Told before anything else, once: the player plays on without saving, or leaves.
  if (const platform::FolderAccess& folders = platform().folders();
      folders.status == platform::FolderAccess::Status::Unusable) {
    dialogs().ShowNotice("nofolder", DialogFrom::Centre, folders.folder.string());
    return;
  }
  FullscreenCheck();
}

void MenuLevel::PlayWithoutSaving() { FullscreenCheck(); }

void MenuLevel::FullscreenCheck() {
  core().LogTrace("[ 2 ] Проверка на автоматическую смену фуллскрина.");
  if (platform().display().fullscreen_forced()) {
    dialogs().togglescreen().Open(ScreenMode::Full);
  } else {
    SoundDeviceCheck();
  }
}

void MenuLevel::SoundDeviceCheck() {
  if (!is_inmenunow_ || std::exchange(is_sounddevicechecked_, true)) return;
  const bool silent = !platform().mixer().HasDevice();
  core().LogTrace(Join("[ 2 ] Проверка аудиоустройства.: ", silent ? "true" : "false"));
  if (silent && !is_fromgame_) {
    is_enabled_show_window_ = false;
    dialogs().ShowNotice("noaudio");
    profiles().ProfileInit();
  } else {
    profiles().StartUpCheck();
  }
}

void MenuLevel::NoAudio() {
  is_enabled_show_window_ = true;
  profiles().StartUpCheck();
}

void MenuLevel::MenuPlay() {
  const ProgressCommon& story = state().progress[ProgressType::Std].common;
  if (story.gamestart || story.gamewin) {
    dialogs().playchoice().Open();
  } else {
    dialogs().gamemode().OpenForNewGame(ProgressType::Std, DialogFrom::Cursor);
  }
}

void MenuLevel::MenuOptions() { dialogs().options().Open(OptionsCaller::Menu); }
void MenuLevel::MenuQuit() { dialogs().ShowNotice("quit", DialogFrom::Cursor); }
void MenuLevel::MenuProfile() { dialogs().profile().Open(); }

void MenuLevel::MenuCredits() {
  navigation().CloseSubRoomAll();  // a zone would stay on top of them
  navigation().GotoRoom("rm_credits", RoomEntry::Visit);
}

void MenuLevel::MenuExtra() { navigation().GotoRoom("rm_extra"); }
void MenuLevel::MenuAchievements() { navigation().GotoRoom("rm_achievements"); }
void MenuLevel::MenuSneakPeak() { navigation().GotoRoom("rm_sequel"); }

}  // namespace common
