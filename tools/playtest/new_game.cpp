/*
 * Gets from the launch into a new story by clicking and typing in the game's own dialogs.
 * StartNewGame first calls ReachMainMenu, and both wait for room switches to end before they go on
 * or return.
 */
#include "playtest/new_game.h"

#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "shared/chapter_loader.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

// Fields passes each switch with its name, from which the name of its check is built. Only
// switches that are on are clicked, and fields that are not bool are passed over.
void SwitchEverythingOff(Player& player) {
  auto switch_off = [&player]<class Field>(const char* name, Field& on) {
    if constexpr (std::is_same_v<Field, bool>) {
      if (on) player.Click(Join("dialog_gamemode_custom_", name, "_check"));
    }
  };
  // A copy, so the walk over the fields does not depend on what the clicks change in the state.
  CustomMode switches = player.read_state().gamemode_custom;
  switches.Fields(switch_off);
  player.Click("dialog_gamemode_custom_button_center");
}

}  // namespace

void ReachMainMenu(Player& player) {
  if (!player.running()) player.Launch();
  platform::Platform& platform = player.platform();
  if (player.level().room().shown() == "rm_intro") {
    if (platform.info().IsPhoneOrTablet() && !platform.phone().consent()) player.Click("dialog_gdpr_accept");
    player.Click("obj_int_dialog_video_skip");
  }
  player.WaitUntil("the main menu", [&player] {
    // The room may be shown while the switch to it still runs, so both are asked.
    return player.level().room().shown() == "rm_menu" && !player.level().room().switching();
  });
  if (platform.profiles().List().empty()) {
    player.Settle();
    player.Type("Player");
    player.Click("dialog_addprofile_button_center");
  }
  player.Settle();
}

void StartNewGame(Player& player) {
  ReachMainMenu(player);
  const GameMode mode = player.options().mode;
  player.Click("menu_but_play");
  player.Click(Join("dialog_gamemode_", platform::NameOf(mode), "_check"));
  // The custom switches have a dialog with a button of its own, which is pressed before the mode
  // is confirmed.
  if (mode == GameMode::Custom) SwitchEverythingOff(player);
  player.Click("dialog_gamemode_button_center");
  player.WaitUntil("the story's first room",
                   [&player] { return player.level().chapter().current() && !player.level().room().switching(); });
}

}  // namespace playtest
