#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/phone_bridge.h"
#include "shared/module.h"

// Where a dialog grows from.
enum class DialogFrom { Centre, Cursor };

// A button of a notice. Its caption is the text "str_common_<text>"; it closes the notice, and then runs its action if
// it has one.
struct NoticeButton {
  std::string text;  // empty for no button
  Callback func;
};

// One kind of notice. Its text is "str_dialog_common_<kind>".
struct Notice {
  NoticeButton left;
  NoticeButton center;
  NoticeButton right;
  // The back key presses the centre button, or the left one where there is none, instead of dismissing the notice.
  bool must_answer = false;
};

namespace common {

class AddProfileDialog;
class ConsentDialog;
class CustomModeDialog;
class GameModeDialog;
class NoticeDialog;
class OptionsDialog;
class PlayChoiceDialog;
class ProfileDialog;
class ScreenModeDialog;

// The system dialogs: notices, profiles, play choice, difficulty and options.
class Dialogs : public CoreModule {
 public:
  explicit Dialogs(Level& level);
  ~Dialogs() override;

  // The subject, a player's name say, stands for "#0#" in the text.
  void ShowNotice(std::string_view kind, DialogFrom from = DialogFrom::Centre, std::string_view subject = {},
                  std::string_view second = {});
  // The kind lasts for the level.
  void AddNotice(std::string_view kind, Notice row);

  // Asks for the privacy consent, and calls back once it has been given.
  void ShowConsent(Callback on_accept);

  void PlayClickSound();
  // Each clicks and opens its page.
  void TermsDown();
  void SupportDown();
  void PolicyDown();

  NoticeDialog& notice() const;
  AddProfileDialog& addprofile() const;
  ProfileDialog& profile() const;
  PlayChoiceDialog& playchoice() const;
  GameModeDialog& gamemode() const;
  CustomModeDialog& gamemode_custom() const;
  OptionsDialog& options() const;
  ScreenModeDialog& togglescreen() const;

 private:
  struct All;

  void OpenPage(platform::PhonePage page);

  std::unique_ptr<All> all_;
};

}  // namespace common
