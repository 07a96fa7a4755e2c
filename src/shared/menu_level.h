#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/location.h"
#include "shared/module.h"

namespace common {

// Starts the menu level, runs the start-up checks and carries out the main menu's actions.
class MenuLevel : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // The parameter is absent at launch, and FROM_GAME when play returns to the menu. The pages `later` come after
  // `rooms`, which hold every page that the level may show first; at launch, when the logo comes first, they are
  // loaded in the level's second tick, once its first frame has been drawn, and else at once.
  void MenuLoad(const std::optional<std::string>& parameter, const std::vector<LocationFactory>& rooms,
                std::vector<LocationFactory> later = {});
  // At the end of each tick of the level.
  void AfterTick();

  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  void MenuProfile();
  void MenuCredits();
  void MenuExtra();
  void MenuAchievements();
  void MenuSneakPeak();

  bool is_inmenunow() const { return is_inmenunow_; }
  bool is_fromgame() const { return is_fromgame_; }
  // Whether a refused change of the screen mode may open its notice.
  bool is_enabled_show_window() const { return is_enabled_show_window_; }

  // The start-up checks go on from here when their notices close.
  void SoundDeviceCheck();
  void NoAudio();
  // The player has been told that nothing can be saved, and plays on.
  void PlayWithoutSaving();

 private:
  void StartUpChecks();
  void FullscreenCheck();

  std::vector<LocationFactory> later_pages_;
  int ticks_ = 0;
  bool is_inmenunow_ = false;
  bool is_fromgame_ = false;
  bool is_enabled_show_window_ = true;
  bool is_sounddevicechecked_ = false;
};

}  // namespace common
