/*
 * Edits a short profile name and turns it into a saved profile. Screen keys arrive at KeyTap and
 * real typing at Edited; both drop the placeholder at the first change and cut the text to
 * MAX_NAME_LENGTH. The centre button and Enter lead to Down, which checks the name, stores the
 * profile, makes it current and closes the dialog.
 */
#include "shared/dialogs/add_profile_dialog.h"

#include <algorithm>
#include <utility>

#include "platform/cursor_manager.h"
#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "platform/utf8.h"
#include "shared/core.h"
#include "shared/dialogs/profile_dialog.h"
#include "shared/profiles.h"
#include "shared/touch.h"

namespace common {

namespace {

constexpr size_t MAX_NAME_LENGTH = 10;  // in characters
constexpr std::string_view KEY_PREFIX = "wnd_dialog_addprofile_";
// Where the panel stands on a phone.
constexpr double IOS_PANEL_Y = -200;
constexpr double ANDROID_PANEL_Y = -120;

// Steps over whole UTF-8 characters, so the cut never splits one. A count beyond the end returns
// the full text.
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = platform::NextCharacter(text, end);
  return text.substr(0, end);
}

// Letters outside ASCII stay as they are.
char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; }

void Flash(const Obj& key) {
  for (const Prop channel : {Prop::ColorR, Prop::ColorG, Prop::ColorB}) {
    key.Animate(channel, {{0, 1}, {0.15, 0.6}, {0.3, 1}});
  }
}

}  // namespace

void AddProfileDialog::Bind() {
  BindButton("button_center", [this] { Down(); });
  // Enter counts only while the window takes input, so it cannot confirm a dialog that is not
  // accepting any.
  field().On(Trigger::Edited, [this] { Edited(); }).On(Trigger::Entered, [this] {
    if (window().input()) Down();
  });
  for (const Obj& key : obj("wnd_dialog_addprofile_keyboard").children()) {
    key.OnPress([this](const Obj& sender) { KeyTap(sender); })
        .OnHover([this] { platform().cursors().Set(platform::Cursor::Hand); },
                 [this] { platform().cursors().Set(platform::Cursor::Default); });
  }
  const platform::Device device = platform().info().device;
  if (device == platform::Device::Ios) obj("spr_dialog_addprofile").SetPosY(IOS_PANEL_Y);
  if (device == platform::Device::Android) obj("spr_dialog_addprofile").SetPosY(ANDROID_PANEL_Y);
}

std::string AddProfileDialog::Placeholder() const {
  const std::string language = port().ios_lang();
  return language == "fr" ? "JOUEUR" : language == "de" ? "SPIELER" : "PLAYER";
}

void AddProfileDialog::Open(DialogFrom from) {
  core().LogTrace(Join("addprofile command = ", platform().profiles().List().empty() ? "new" : "add"));
  Show(from);
  // Set on each opening, so the first change replaces the suggested name. Confirming without a
  // change takes the placeholder itself as the name.
  holds_placeholder_ = true;
  field().SetRawText(Placeholder()).SetFocus(true);
  if (platform().info().IsPhoneOrTablet()) platform().phone().SendUsageEvent(platform::UsageEvent::NewProfileOpened);
}

void AddProfileDialog::KeyTap(const Obj& key) {
  dialogs().PlayClickSound();
  Flash(key);
  // What follows the prefix is the key's meaning: "wnd_dialog_addprofile_a" types "a". Each child
  // of the keyboard therefore needs a name with the prefix and something after it.
  const std::string sign = key.name().substr(KEY_PREFIX.size());
  std::string typed = std::exchange(holds_placeholder_, false) ? "" : field().text();
  if (sign == "backspace") {
    // The check for empty text matters because the unsigned count less 1 would wrap round.
    // Backspace on the placeholder clears it whole.
    if (!typed.empty()) typed = FirstCharacters(typed, platform::CountCharacters(typed) - 1);
  } else if (sign == "space") {
    typed += ' ';
  } else {
    // A letter that starts the name is made a capital, later ones stay as they are.
    typed += typed.empty() ? Upper(sign.front()) : sign.front();
  }
  field().SetRawText(FirstCharacters(typed, MAX_NAME_LENGTH));
}

// The real keyboard has added to the text, or taken from it.
void AddProfileDialog::Edited() {
  std::string typed = field().text();
  // Typing "a" behind "PLAYER" gives "PLAYERa", and erasing six bytes leaves "a". If a character
  // was deleted instead, "PLAYE" is shorter than that and is erased completely.
  if (std::exchange(holds_placeholder_, false)) typed.erase(0, Placeholder().size());
  field().SetRawText(FirstCharacters(typed, MAX_NAME_LENGTH));
}

void AddProfileDialog::Down() {
  const std::string player = ProfileNameTrim(field().text());
  if (player.empty()) return dialogs().ShowNotice("emptyfield", DialogFrom::Cursor);

  platform::ProfileStore& store = platform().profiles();
  // Names differing only in ASCII case count as the same, so "Anna" blocks "ANNA".
  const auto same = [&player](const std::string& other) { return std::ranges::equal(player, other, {}, Upper, Upper); };
  if (std::ranges::any_of(store.List(), same)) return dialogs().ShowNotice("existprofile", DialogFrom::Cursor);
  // The profile is stored before it becomes current, so a failed save leaves the current profile
  // as it was.
  if (!store.Add(player, profiles().NewSave())) {
    Back();  // no other name would do better, and the dialog has no button to leave it by
    return dialogs().ShowNotice("profilenotsaved", DialogFrom::Cursor);
  }
  profiles().ProfileSetFresh(player);
  dialogs().profile().Refresh();
  if (platform().info().IsPhoneOrTablet()) {
    platform().phone().SendUsageEvent(platform::UsageEvent::ProfileCreated, player);
  }
  Close();
}

// Without any profile, nothing that is played could be saved; unless nothing can be saved at all.
void AddProfileDialog::Back() {
  if (!platform().profiles().List().empty() || !platform().folders().ours()) Close();
}

void AddProfileDialog::Close() {
  field().SetFocus(false);
  Hide();
}

}  // namespace common
