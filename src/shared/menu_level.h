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

  // The parameter is absent at launch, and FROM_GAME when play returns to the menu.
  void MenuLoad(const std::optional<std::string>& parameter, const std::vector<LocationFactory>& rooms);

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

  bool is_inmenunow_ = false;
  bool is_fromgame_ = false;
  bool is_enabled_show_window_ = true;
  bool is_sounddevicechecked_ = false;
};

}  // namespace common
