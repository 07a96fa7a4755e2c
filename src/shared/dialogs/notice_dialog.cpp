/*
 * Shows one notice at a time, picked by kind from a table that the constructor fills and Add
 * extends. Open copies the row into current_, sets the text and switches off the buttons without a
 * caption. The button handlers are bound once and read current_ when pressed, so they serve
 * whichever notice is open. An answer hides the window first and then runs its action, which may
 * lead to another dialog.
 */
#include "shared/dialogs/notice_dialog.h"

#include <array>

#include "platform/display.h"
#include "platform/os_services.h"
#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "shared/dialogs/add_profile_dialog.h"
#include "shared/dialogs/play_choice_dialog.h"
#include "shared/dialogs/profile_dialog.h"
#include "shared/interface/frame_grid.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/menu_level.h"
#include "shared/navigation.h"
#include "shared/profiles.h"

namespace common {

namespace {

constexpr GridSizing FRAME{.corner = {32, 32}, .border = {0, 150}, .fixed = {495, 0}, .min = {0, 263}, .max = {0, 500}};

// Pairs a button's part with its field in Notice, so that one loop can treat the three buttons
// alike.
struct Position {
  const char* button;
  NoticeButton Notice::*row;
};
constexpr std::array POSITIONS{Position{"button_left", &Notice::left}, Position{"button_center", &Notice::center},
                               Position{"button_right", &Notice::right}};

// The button has no action, so pressing it just closes the notice.
Notice Message() { return {.center = {"ok"}}; }
Notice Question(Callback yes) { return {.left = {"yes", std::move(yes)}, .right = {"no"}}; }
// The start-up goes on only from its button.
Notice Obstacle(Callback ok) { return {.center = {"ok", std::move(ok)}, .must_answer = true}; }

}  // namespace

NoticeDialog::NoticeDialog(Level& level) : SystemDialog(level, "common") {
  // The notice does not know which story is meant: PlayChoiceDialog noted it before it asked, and
  // wipes that one.
  const Callback restart = [this] { dialogs().playchoice().Restart(); };
  // After a damaged list this selects the profile that the list made again makes current, which stores the list.
  const Callback corrupt = [this] {
    // With no profile left there is none to select, so the player is asked to create one instead.
    if (platform().profiles().List().empty()) return dialogs().addprofile().Open(DialogFrom::Centre);
    profiles().ProfileSet(platform().profiles().Current().name);
  };
  // PlayChoiceDialog builds one of these keys from "finish" and the story's name, so a key and its
  // callers have to change together.
  buttons_ = {
      {"inuse", Obstacle([this] { Quit(); })},
      {"nofolder",
       {.left = {"playon", [this] { menu().PlayWithoutSaving(); }},
        .right = {"quit", [this] { Quit(); }},
        .must_answer = true}},
      {"noaudio", Obstacle([this] { menu().NoAudio(); })},
      {"corrupt", Obstacle(corrupt)},
      {"corruptpart", Obstacle(corrupt)},
      {"corruptmissing", Obstacle(corrupt)},
      {"corruptlist", Obstacle(corrupt)},
      {"corruptowner", Obstacle(corrupt)},
      {"unsaved", Message()},
      {"corruptsettings", Obstacle([this] { profiles().SettingsTold(); })},
      {"quit", Question([this] { Quit(); })},
      {"emptyfield", Message()},
      {"existprofile", Message()},
      {"profilenotsaved", Message()},
      {"delprofile", Question([this] { dialogs().profile().DelProfile(); })},
      {"reset", Question(restart)},
      {"finishstd", Question(restart)},
      {"finishext", Question(restart)},
      {"fpscheck", Question([this] { platform().display().SetPerformanceMode(platform::PerformanceMode::Reduced); })},
      {"bonusunlock", Message()},
      {"secretunlock", Message()},
      {"secretwin", Message()},
      {"mask_critic", Message()},
      {"personaldata",
       {.left = {"loaddata", [this] { Open("loaddata", DialogFrom::Centre); }},
        .right = {"deletedata", [this] { DeleteData(); }}}},
      {"loaddata", Message()},
  };
}

void NoticeDialog::Bind() {
  for (const Position& position : POSITIONS) {
    // Captures the field and not the button itself, because current_ holds a different notice by
    // the time of a later press.
    BindButton(position.button, [this, row = position.row] { Answer(current_.*row); });
  }
}

void NoticeDialog::Open(std::string_view kind, DialogFrom from, std::string_view subject, std::string_view second) {
  const auto found = buttons_.find(kind);
  // An unknown kind is reported before current_ is touched, so a notice that is already open keeps
  // its text and its actions.
  if (found == buttons_.end()) return platform().ReportFault(Join("there is no notice \"", kind, "\""));
  current_ = found->second;
  Show(from);

  const Obj text = obj("txt_dialog_common");
  if (kind == "loaddata") {
    // This text is shown as it stands, not looked up by a text name as for the other kinds.
    text.SetRawText(platform().info().IsPhoneOrTablet() ? platform().phone().PersonalData() : "Personal Data Info");
  } else {
    text.SetParam(0, subject).SetParam(1, second).SetText(Join("str_dialog_common_", kind));
  }
  // For Message() the left and right captions are empty, so those buttons are switched off, and
  // the centre one gets "str_common_ok".
  for (const Position& position : POSITIONS) {
    const std::string& caption = (current_.*position.row).text;
    Part("", position.button).SetLive(!caption.empty());
    if (!caption.empty()) Part("txt_", position.button).SetText("str_common_" + caption);
  }
  FitFrame(FRAME);
}

void NoticeDialog::Answer(const NoticeButton& button) {
  // The copy is needed because the button may be part of current_: an action that calls Open
  // overwrites current_, and would destroy the function while it is still running.
  const Callback action = button.func;  // which may open the next notice
  Hide();
  if (action) action();
}

void NoticeDialog::Back() {
  // An empty button has no action, so this only closes the notice.
  if (!current_.must_answer) return Answer({});
  // For "nofolder", which has no centre button, the back key therefore plays on without saving and
  // does not quit; for "corrupt" it presses "ok".
  Answer(current_.center.text.empty() ? current_.left : current_.center);
}

void NoticeDialog::Quit() {
  if (platform().info().device == platform::Device::Android) {
    platform().phone().Exit();
  } else {
    platform().os().Quit();
  }
}

void NoticeDialog::DeleteData() {
  if (platform().info().IsPhoneOrTablet()) {
    platform().phone().DeletePersonalData();
    platform().phone().SetConsent(false);
  }
  // A level without this room yields null and skips the step; the switch to the intro happens
  // either way.
  if (Location* main_menu = level().FindLocation("rm_menu")) main_menu->GDPRDeleteData();
  navigation().GotoRoom("rm_intro");
}

}  // namespace common
