#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/cheater/progress_stepper.h"
#include "shared/module.h"
#include "shared/profile_state.h"

namespace common {

enum class LogLevel { Unknown, Info, Message, Warning, Error };

// Where a drop place lies. It counts only while that is what the player sees.
enum class DropScope { Anywhere, Zone, Room };

// The menu level's parameter when play returns to it.
inline constexpr const char* FROM_GAME = "game";

// The core's small operations: the log, the drop test, applying the difficulty, level switches.
class Core : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Starts every service of the level.
  void Init();

  // The switch happens once the current call has returned, and carries the profile state over.
  void LevelSwitch(std::string_view level, std::optional<std::string> parameter = {});
  // Marks the story as begun and switches to its chapter.
  void StartStory(ProgressType type);

  // The screen, as it was when the level started.
  bool IsPC() const;
  Vec2 GetScreenSize() const { return screen_size_; }
  double GetInterfaceScale() const;
  Vec2 CorrectCoords(Vec2 field_point) const;
  // Moves a point away from the middle of the field, towards the nearer edges of the screen.
  Vec2 CorrectCoordsTutorial(Vec2 field_point) const;
  // The scale that undoes the field's stretching to the screen, and gives the interface scale instead.
  Vec2 CorrectInterfaceScale(Vec2 scale) const;

  // Writes in cheat builds run in the editor only. For a line in every build there is platform().log().
  void LogTrace(std::string_view text, LogLevel level = LogLevel::Unknown) const;

  // Whether the item, where it is now, may be applied to the target.
  bool ApplyObj(const Obj& item, const Obj& target, DropScope scope = DropScope::Anywhere) const;

  // Records the game's name and version; the menu level does so once it has loaded.
  void ProjectSet();
  const std::optional<Project>& project() const { return project_; }

  GameMode GetGameMode() const;
  // Tell the locations and the widgets of the present setting.
  void UpdateGameMode();
  void UpdatePerformanceMode();

  // Writes the hint charge, and an unfinished puzzle's skip charge, into the progress.
  void SaveInterfaceTimers();
  // What has to happen before play is left, for the menu or for good.
  void ApplicationClose();

  // Adds the cheat panel, hidden, in a cheat build.
  void CheaterReset();
  ProgressStepper& stepper() { return stepper_; }

 private:
  ProgressStepper stepper_{level()};
  Vec2 screen_size_;
  std::optional<Project> project_;
};

}  // namespace common
