#pragma once

#include "shared/dialogs/system_dialog.h"
#include "shared/profile_state.h"

namespace common {

// Chooses the difficulty, for a new game or from the options.
class GameModeDialog : public SystemDialog {
 public:
  explicit GameModeDialog(Level& level) : SystemDialog(level, "gamemode") {}

  // Its one button starts that story.
  void OpenForNewGame(ProgressType story, DialogFrom from);
  void OpenFromOptions();

 private:
  void Bind() override;
  void Back() override { Confirm(); }
  void CheckDown(GameMode chosen);
  void Confirm();
  void Start();

  GameMode lit_ = GameMode::Casual;
  ProgressType story_ = ProgressType::Std;
};

}  // namespace common
