#include "levels/common/back_key.h"

#include "levels/common/bonus_rooms.h"
#include "levels/common/hints.h"
#include "levels/common/items.h"
#include "platform/platform.h"
#include "platform/profile_store.h"
#include "shared/chapter_loader.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/interface/interface.h"
#include "shared/interface/window_stack.h"
#include "shared/location.h"
#include "shared/menu_level.h"
#include "shared/messages.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace common_impl {

void BackKey::AndroidBackPressed() {
  if (!enabled_ || !HasProfile() || MustWait()) return;
  if (ui().GetIntShown() || (ui().Find<WindowStack>() && BackOutOfOverlay())) return;
  if (navigation().IsInSubRoom()) {
    navigation().CloseSubRoom();
  } else if (Location* location = room().shown_location(); location && !location->BackPressed()) {
    LeaveLocation();
  }
}

// With no window open, the key closes what lies over the location, if anything does.
bool BackKey::BackOutOfOverlay() {
  if (!ui().GetCurrentInv().empty()) {
    items().HideDeployInv();
  } else if (!ui().GetCurrentComplexInv().empty()) {
    ui().ComplexInvHide();
  } else if (ui().IsStrategyGuideActive()) {
    ui().StrategyGuideHide();
  } else if (ui().IsInMap() && common_impl::BonusRooms::IsBonusRoom(room().shown())) {
    room().shown_location()->HidePage();
  } else if (ui().IsInMap()) {
    ui().MapClose();
  } else if (!hints().travel_flag().empty()) {
    ui().DialogHintHide();
  } else {
    return ui().GetTutorialActive();
  }
  return true;
}

// Under a lock the key would let the player into the middle of an action.
bool BackKey::MustWait() const {
  if (dialogs().options().IsOpen()) return false;  // a lock behind them cannot end until they have closed
  return ui().IsInputLocked() || room().switching();
}

bool BackKey::HasProfile() const {
  // Without its folder the game is played for nobody, and no name is asked for that the key could leave unanswered.
  if (!platform().folders().ours()) return true;
  using Status = platform::CurrentProfile::Status;
  const Status status = platform().profiles().Current().status;
  return status == Status::Named || (status == Status::DamagedList && room().shown() != "rm_menu");
}

void BackKey::LeaveLocation() {
  const std::string& shown = room().shown();
  if (BonusRooms::IsBonusRoom(shown)) {
    navigation().GotoRoom(navigation().last_played().empty() ? "rm_extra" : navigation().last_played());
  } else if (shown == "rm_moregames" || shown == "rm_extra" || shown == "rm_sequel") {
    navigation().GotoRoom("rm_menu");
  } else if (shown == "rm_menu") {
    menu().MenuQuit();
  } else if (chapter().current()) {
    platform().bus().Send(Event_ButtonMenu_Click{});
  }
}

}  // namespace common_impl
