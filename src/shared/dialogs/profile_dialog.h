#pragma once

#include <optional>
#include <string>

#include "shared/dialogs/system_dialog.h"

namespace common {

// The list of profiles, in which one is chosen, created or deleted.
class ProfileDialog : public SystemDialog {
 public:
  explicit ProfileDialog(Level& level) : SystemDialog(level, "profile") {}

  void Open();
  // Fills the list anew and selects the current profile, if the dialog is open.
  void Refresh();
  // Deletes the selected profile; the player has confirmed it.
  void DelProfile();

 private:
  void Bind() override;
  void Select(int selected);
  std::optional<std::string> SelectedName() const;
  void OkDown();

  int current_ = 1;  // the selected row, from 1
};

}  // namespace common
