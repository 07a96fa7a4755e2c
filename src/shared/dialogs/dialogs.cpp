/*
 * Builds the system dialogs of a level together and hands out references to them, so that one
 * dialog reaches another through this module. They live in one heap block whose type the header
 * only declares, which keeps their full definitions out of the files that include it. Notices and
 * the consent request are passed on to their dialogs, and the three link buttons share one path
 * that clicks and then opens a page through the phone bridge.
 */
#include "shared/dialogs/dialogs.h"

#include "platform/phone_bridge.h"
#include "shared/audio.h"
#include "shared/dialogs/add_profile_dialog.h"
#include "shared/dialogs/consent_dialog.h"
#include "shared/dialogs/custom_mode_dialog.h"
#include "shared/dialogs/game_mode_dialog.h"
#include "shared/dialogs/notice_dialog.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/dialogs/play_choice_dialog.h"
#include "shared/dialogs/profile_dialog.h"
#include "shared/dialogs/screen_mode_dialog.h"

namespace common {

// Members are built in this order and destroyed in reverse. The level stands first because the
// initialisers of the dialogs below read it.
struct Dialogs::All {
  Level& level;
  NoticeDialog notice{level};
  ConsentDialog gdpr{level};
  AddProfileDialog addprofile{level};
  ProfileDialog profile{level};
  PlayChoiceDialog playchoice{level};
  GameModeDialog gamemode{level};
  CustomModeDialog gamemode_custom{level};
  OptionsDialog options{level};
  ScreenModeDialog togglescreen{level};
};

// All is an aggregate: the braces set its level, and the dialogs then come from their default
// initialisers.
Dialogs::Dialogs(Level& level) : CoreModule(level), all_(new All{level}) {}
// Defaulted here, where All is complete; unique_ptr could not delete the type that the header
// merely declares.
Dialogs::~Dialogs() = default;

void Dialogs::ShowNotice(std::string_view kind, DialogFrom from, std::string_view subject, std::string_view second) {
  notice().Open(kind, from, subject, second);
}
void Dialogs::AddNotice(std::string_view kind, Notice row) { notice().Add(kind, std::move(row)); }
void Dialogs::ShowConsent(Callback on_accept) { all_->gdpr.Open(std::move(on_accept)); }

void Dialogs::PlayClickSound() { audio().PlaySfx("common/audio/aud_click_menu"); }

void Dialogs::OpenPage(platform::PhonePage page) {
  PlayClickSound();
  platform().phone().OpenPage(page);
}

void Dialogs::TermsDown() { OpenPage(platform::PhonePage::Terms); }
void Dialogs::SupportDown() { OpenPage(platform::PhonePage::Support); }
void Dialogs::PolicyDown() { OpenPage(platform::PhonePage::Policy); }

NoticeDialog& Dialogs::notice() const { return all_->notice; }
AddProfileDialog& Dialogs::addprofile() const { return all_->addprofile; }
ProfileDialog& Dialogs::profile() const { return all_->profile; }
PlayChoiceDialog& Dialogs::playchoice() const { return all_->playchoice; }
GameModeDialog& Dialogs::gamemode() const { return all_->gamemode; }
CustomModeDialog& Dialogs::gamemode_custom() const { return all_->gamemode_custom; }
OptionsDialog& Dialogs::options() const { return all_->options; }
ScreenModeDialog& Dialogs::togglescreen() const { return all_->togglescreen; }

}  // namespace common
