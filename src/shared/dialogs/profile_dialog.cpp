/*
 * Lists the stored profiles in eight rows and lets one be selected, played, created or deleted.
 * The names are not kept here: they are read from the store when needed, and current_ is only a
 * row number, which SelectedName turns back into a name. Deleting is asked for through a notice,
 * whose "yes" calls DelProfile.
 */
#include "shared/dialogs/profile_dialog.h"

#include <algorithm>

#include "platform/profile_store.h"
#include "shared/dialog_focus.h"
#include "shared/dialogs/add_profile_dialog.h"
#include "shared/profiles.h"
#include "shared/touch.h"

namespace common {

namespace {

// The rows are the parts names_1 to names_8, and a list of this length switches off the button for
// a new profile.
constexpr int PROFILES_COUNT = 8;
constexpr Color GREYED{0.5, 0.5, 0.5};
constexpr double JAPANESE_CAPTION_SIZE = 18;

}  // namespace

void ProfileDialog::Bind() {
  BindButton("button_left", [this] { dialogs().addprofile().Open(DialogFrom::Cursor); });
  BindButton("button_center", [this] { OkDown(); });
  BindButton("button_right", [this] { dialogs().ShowNotice("delprofile", DialogFrom::Cursor); });
  for (int row = 1; row <= PROFILES_COUNT; ++row) {
    Part("txt_", Join("names_", row))
        .OnPress([this, row] {
          dialog_focus().DialogButtonMouseDown(name(), "name");
          Select(row);
        })
        .OnHover([this, row] { dialog_focus().DialogProfileMouseEnter(row); },
                 [this, row] { dialog_focus().DialogProfileMouseLeave(row); });
  }
  if (port().ios_lang() == "ja") Part("txt_", "caption").SetFontSize(JAPANESE_CAPTION_SIZE);
}

void ProfileDialog::Open() {
  Show(DialogFrom::Cursor);
  Refresh();
}

void ProfileDialog::Refresh() {
  if (!IsOpen()) return;
  const std::vector<std::string> names = platform().profiles().List();
  const std::string playing = platform().profiles().Current().name;
  for (int row = 1; row <= PROFILES_COUNT; ++row) {
    const bool used = row <= std::ssize(names);
    // With two profiles, rows 3 to 8 are emptied and take no input, so a press cannot select a row
    // without a profile.
    Part("txt_", Join("names_", row)).SetRawText(used ? names[row - 1] : "").SetInput(used);
    // If no name matches, the earlier selection stays.
    if (used && names[row - 1] == playing) current_ = row;
  }
  Select(current_);
  const bool full = std::ssize(names) >= PROFILES_COUNT;
  Part("", "button_left").SetInput(!full).SetColor(full ? GREYED : Color{});
}

void ProfileDialog::Select(int selected) {
  current_ = selected;
  dialog_focus().DialogProfileUpdate(PROFILES_COUNT, selected);
  for (int row = 1; row <= PROFILES_COUNT; ++row) Part("spr_", Join("names_", row)).SetAlp(row == selected ? 1 : 0);
}

std::optional<std::string> ProfileDialog::SelectedName() const {
  const std::vector<std::string> names = platform().profiles().List();
  // Rows count from 1 and the list from 0. With an empty list, row 1 is already past the end and
  // gives no name.
  if (current_ > std::ssize(names)) return std::nullopt;
  return names[current_ - 1];
}

void ProfileDialog::OkDown() {
  Hide();
  profiles().ProfileSet(SelectedName().value_or(""));
}

// When the current profile goes, the store makes the first of the others current.
void ProfileDialog::DelProfile() {
  // If the store fails to delete, the list and the selection stay as they were. A row without a
  // name skips the deletion and goes on below.
  if (const auto selected = SelectedName(); selected && !platform().profiles().Delete(*selected)) {
    return dialogs().ShowNotice("profilenotsaved");
  }
  if (platform().profiles().List().empty()) {
    profiles().ProfileInit();
    dialogs().addprofile().Open(DialogFrom::Cursor);
  } else {
    profiles().ProfileCheck();
  }
  // The old row may now lie past the end of the shorter list. Refresh then moves the selection to
  // the current profile, but only while the window is open; otherwise row 1 stands.
  current_ = 1;
  Refresh();
}

}  // namespace common
