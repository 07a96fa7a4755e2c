#pragma once

#include "shared/dialogs/system_dialog.h"
#include "shared/profile_state.h"

namespace common {

// Continues or resets the main story and, once that is won, the bonus chapter.
class PlayChoiceDialog : public SystemDialog {
 public:
  explicit PlayChoiceDialog(Level& level) : SystemDialog(level, "playchoice") {}

  void Open();
  // The player has confirmed: wipes the story whose button was pressed last, and asks for its difficulty.
  void Restart();

 private:
  void Bind() override;
  void Fill();
  void FillPanel(ProgressType story);
  void Play(ProgressType story);
  void AskToRestart(ProgressType story, std::string_view notice);

  ProgressType resetprogress_ = ProgressType::Std;
};

}  // namespace common
