/*
 * Builds the garage front, where inv_boathook brings down two items and inv_workingremote then
 * opens the door. Opening it finishes the zone and opens the gate to ho_garage, and closing the
 * zone takes the player there. Winning that challenge removes the gate.
 */
#include "levels/level2/rm_outskirtshouse/house.h"

namespace level2 {

using namespace kit;

void House::AddGarage() {
  Zone& garage =
      AddZone({.name = "zz_garage", .gate = "gzz_outskirtshouse_garage", .finished_by = {"use_workingremote"}});

  // Tests the flag because the zone can also be closed before the door is open, and the player
  // then just returns to the room. When it is set, BackInRoom has to come before GotoRoom, as the
  // move starts from the room.
  garage.Add(
      Hooks{.close = {When("use_workingremote", {BackInRoom("tmr_outskirtshouse_gotoho"), GotoRoom("ho_garage")})}});

  garage.Add(Take{.flag = "get_gardendecorationpiece_2_1",
                  .object = "spr_garage_gardendecorationpiece_2_1",
                  .item = "inv_gardendecorationpiece_2_1",
                  .in_room = {Delete("gfx_garage_gardendecorationpiece_2_1", "spr_outskirtshouse_garage_amulet")}});

  // In the room, the two items are redrawn as lying down, and each of the two pickups below
  // deletes its own picture: tongs_2 the one for item_1, stashpiece_2_1 the one for item_2.
  garage.Add(Use{.flag = "use_boathook",
                 .item = "inv_boathook",
                 .place = "obj_garage_use_boathook",
                 .action = {Sound("common/audio/level2/aud_use_boathook_outskirtshouse"), Play("anm_garage_use")},
                 .in_room = {Delete("spr_outskirtshouse_garage_item", "spr_outskirtshouse_garage_item_1"),
                             Show("spr_outskirtshouse_garage_item_1_down", "spr_outskirtshouse_garage_item_2_down")},
                 .in_zone = {Delete("obj_garage_use_boathook", "anm_garage_use"),
                             Reveal("obj_garage_tongs_2", "obj_garage_stashpiece_2_1")}});

  garage.Add(Take{
      .flag = "get_tongs_2",
      .object = "spr_garage_tongs_2",
      .item = "inv_tongs_2",
      .in_room = {Delete("gfx_garage_tongs_2", "spr_garage_tongs_2_shadow", "spr_outskirtshouse_garage_item_1_down")}});

  // Raises one of the two flags that use_workingremote needs. The amulet itself goes into the
  // nursery banner.
  garage.Add(Take{.flag = "get_stashpiece_2_1",
                  .object = "spr_garage_stashpiece_2_1",
                  .item = "inv_stashpiece_2_1",
                  .in_room = {Delete("gfx_garage_stashpiece_2_1", "spr_garage_stashpiece_2_1_shadow",
                                     "spr_outskirtshouse_garage_item_2_down")}});

  // Opening the door ends the zone, so the amulet has to be out of it first.
  garage.Add(Use{.flag = "use_workingremote",
                 .item = "inv_workingremote",
                 .place = "obj_garage_use_workingremote",
                 .needs = {"use_boathook", "get_stashpiece_2_1"},
                 .gate_needs = "use_boathook",
                 .refusal = {Sound("common/audio/level2/aud_xx_roll_door"), Caption("bbt_garage_use_workingremote"),
                             Play("anm_garage_close")},
                 .too_early = {Caption("bbt_garage_something_left")},
                 .action = {Sound("common/audio/level2/aud_use_workingremote_outskirtshouse"), Hide("anm_garage_close"),
                            Show("anm_garage_red", "anm_garage_open"), Play("anm_garage_open")},
                 .in_room = {OpenGate("gho_outskirtshouse_garage"), Delete("spr_outskirtshouse_garage_close"),
                             Show("spr_outskirtshouse_garage_open")},
                 .in_zone = {Delete("obj_garage_use_workingremote", "anm_garage_close", "anm_garage_red"),
                             Show("anm_garage_open"), Frame("anm_garage_open", 350)}});

  // Shares its gate with use_workingremote, which opens it; deleting it on the win leaves no way
  // back into the finished challenge from here.
  Add(Challenge{.flag = "win_garage",
                .location = "ho_garage",
                .gate = "gho_outskirtshouse_garage",
                .in_room = {Delete("gho_outskirtshouse_garage")}});
}

}  // namespace level2
