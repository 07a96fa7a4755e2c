#pragma once

#include <deque>
#include <string>

#include "platform/audio_mixer.h"
#include "shared/dialogs/slider.h"
#include "shared/dialogs/system_dialog.h"

namespace common {

enum class OptionsCaller { Menu, Game };

// Volumes, brightness, screen modes and the difficulty. Opened from play, it pauses the level and leads to the menu.
class OptionsDialog : public SystemDialog {
 public:
  explicit OptionsDialog(Level& level) : SystemDialog(level, "options") {}

  void Open(OptionsCaller caller);
  // These bring the checks and the difficulty's name in line with the settings, if the dialog is open.
  void CheckSet();
  void ShowGameMode();

  // True while the display is being asked, so that a refusal can name the mode.
  bool is_changing_widescreen() const { return is_changing_widescreen_; }
  // The back key has opened them over a cut-scene, a conversation or the like, whose half must not be saved.
  bool interrupts_action() const { return interrupts_action_; }

 private:
  void Bind() override;
  void Back() override { Close(); }
  void BindChecks();
  void ShowVersion();
  void SetPaused(bool paused);
  void Close();
  void LeaveForMenu();
  void MoveVolume(platform::Channel channel, double volume, Slider::Move move);
  void StopSample();

  std::deque<Slider> volumes_;  // in the order of the channels
  Slider gamma_{level(), name(), "gamma"};
  std::string sample_;  // the path of the one that is playing
  bool is_changing_widescreen_ = false;
  bool interrupts_action_ = false;
};

}  // namespace common
