/*
 * Gathers the level's small shared operations: starting services, switching levels, converting
 * field coordinates to the screen, testing drops and saving charges. Init has to come first,
 * because the scaling functions work from the screen size it stores and the F-key jumps from the
 * entries it makes. On leaving, ApplicationClose collects the charges from the interface's buttons
 * into the progress.
 */
#include "shared/core.h"

#include <algorithm>
#include <array>

#include "levels/common/scene_actions.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/game_config.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/string_table.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/menu_level.h"
#include "shared/messages.h"
#include "shared/modes.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/touch.h"
#include "shared/zone_stack.h"

namespace common {

using platform::FIELD_HEIGHT, platform::FIELD_WIDTH;

void Core::Init() {
  screen_size_ = platform().display().screen_size();
  scene().Create(Kind::Group, "cmn_timers", scene().level_layer());
  scene().Create(Kind::Timer, "cmn_timer_sound", scene().interface_root());  // runs while the level is paused
  room().Init();
  subroom().Init();
  ui().Init();
  modes().Init();
  port().Init();
  common_impl::DefineSceneActions(level());

  // Counts from 1, so key 1 jumps to level1 and key 5 to levelscr; CoreMessages::OnDeveloperKey
  // looks the jumps up by the same numbers.
  int key = 0;
  for (const char* name : {"level1", "level2", "level3", "levelext", "levelscr"}) {
    chapter().SetCheaterKeyF(++key, {.level = name});
  }
}

void Core::LevelSwitch(std::string_view level, std::optional<std::string> parameter) {
  platform().bus().Send(platform::MayShowLoading{true});
  platform().loader().SwitchLevel({std::string(level), std::move(parameter)});
}

void Core::StartStory(ProgressType type) {
  state().currentprogress = type;
  ProgressCommon& story = state().current_slot().common;
  story.gamestart = true;
  LevelSwitch(story.chapter);
}

bool Core::IsPC() const { return !platform().info().IsPhoneOrTablet(); }

double Core::GetInterfaceScale() const { return std::min(screen_size_.x / FIELD_WIDTH, screen_size_.y / FIELD_HEIGHT); }

Vec2 Core::CorrectCoords(Vec2 field_point) const {
  return {field_point.x * screen_size_.x / FIELD_WIDTH, field_point.y * screen_size_.y / FIELD_HEIGHT};
}

// With a stretch of 1.25, a coordinate of 100 before the middle becomes 75, and one of 800 past it
// becomes 1000. A stretch of 1 changes nothing.
Vec2 Core::CorrectCoordsTutorial(Vec2 field_point) const {
  const Vec2 stretch = CorrectCoords({1, 1});
  const auto outwards = [](double at, double middle, double factor) {
    return at * (at < middle ? 2 - factor : factor);
  };
  return {outwards(field_point.x, platform::FIELD_CENTRE.x, stretch.x),
          outwards(field_point.y, platform::FIELD_CENTRE.y, stretch.y)};
}

// A stretch of 1.5 by 1.2 turns {1, 1} into {0.8, 1}, which the field then stretches to 1.2 both
// ways, so proportions are kept.
Vec2 Core::CorrectInterfaceScale(Vec2 scale) const {
  const Vec2 stretch = CorrectCoords({1, 1});
  return Vec2{scale.x / stretch.x, scale.y / stretch.y} * GetInterfaceScale();
}

void Core::LogTrace(std::string_view text, LogLevel level) const {
  // Indexed by LogLevel, so the order must match the enum's.
  static constexpr std::array PREFIXES{"[ cmn.UNKNOWN ]", "[ cmn.INFO ]   ", "[ cmn.MESSAGE ]", "[ cmn.WARNING ]",
                                       "[ cmn.ERROR ]  "};
  const platform::PlatformInfo& info = platform().info();
  if (!info.cheats || !info.editor || level == LogLevel::Info) return;
  platform().log().Write(Join(PREFIXES[static_cast<size_t>(level)], " || ", text));
}

bool Core::ApplyObj(const Obj& item, const Obj& target, DropScope scope) const {
  const bool in_zone = navigation().IsInSubRoom();
  if (scope == DropScope::Zone && !in_zone) return false;
  // Room scope needs the subroom closed and GetCurrentInv() empty, except in the Scr chapter,
  // where neither is asked.
  if (scope == DropScope::Room && chapter().current() != ProgressType::Scr) {
    if (in_zone || !ui().GetCurrentInv().empty()) return false;
  }
  return item.DropsOn(target);
}

void Core::ProjectSet() {
  project_ = Project{platform().strings().Get("window_title_ce"), platform().config().project_version};
  // Stands before the return, so the cheat panel is added on coming back from the game too, when
  // the lines below are not logged.
  CheaterReset();
  if (menu().is_fromgame()) return;

  const std::string rule(92, '*');
  const std::string type = Join("COLLECTORS ", platform().info().cheats ? "CHEATER " : "");
  platform().log().Write(rule);
  platform().log().Write(Join("Project < ", project_->name, " > version: ", project_->version, " ( ", type, ")."));
  platform().log().Write(rule);
}

void Core::CheaterReset() {
  if (platform().info().cheats) ui().WidgetAdd(InterfaceWidget::Cheater);
}

GameMode Core::GetGameMode() const { return read_state().gamemode; }

void Core::UpdateGameMode() {
  const GameMode real = GetGameMode();
  modes().UpdateGameMode();
  // Listeners get Casual in place of Custom, with the real mode beside it. The modes have already
  // been updated by then.
  platform().bus().Send(GameModeChanged{real == GameMode::Custom ? GameMode::Casual : real, real});
}

void Core::UpdatePerformanceMode() { modes().UpdatePerformanceMode(); }

void Core::SaveInterfaceTimers() {
  if (const std::string& shown = room().shown(); GetObjectPrefix(shown) == "mg") {
    ProgressEntry* puzzle = progress().FindToChange("win_" + GetObjectName(shown));
    // The skip charge is kept just for a puzzle that is started and not yet done; the hint charge
    // below is saved in either case.
    if (puzzle && puzzle->start && !puzzle->done) puzzle->skiptimer = ui().ButtonSkipGetTime();
  }
  progress().slot().common.hinttimer = ui().ButtonHintGetTime();
}

void Core::ApplicationClose() {
  if (chapter().current()) SaveInterfaceTimers();
  if (audio().volume_fade()) audio().VolumeFadingOff();
}

}  // namespace common
