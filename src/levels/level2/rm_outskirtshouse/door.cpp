/*
 * Builds the front door of the outskirts house, with two strands of steps. In one, breaking the
 * wallplate exposes the bricks, and inv_letter_2 used there enables a garden decoration piece. In
 * the other, taking inv_garagecontroller allows inv_housekey into the lock, and a click then turns
 * the key. That click opens the exit to the hallway and finishes the zone.
 */
#include "levels/level2/rm_outskirtshouse/house.h"

namespace level2 {

using namespace kit;

void House::AddDoor() {
  Zone& door = AddZone({.name = "zz_doorintohouse",
                        .gate = "gzz_outskirtshouse_doorintohouse",
                        .frame = FrameKind::Under,
                        .finished_by = {"clk_housekey"}});

  // Apart from giving the item, this raises the flag that use_housekey waits for; until then the
  // key is answered by its .too_early caption.
  door.Add(Take{.flag = "get_garagecontroller",
                .object = "spr_doorintohouse_garageremote",
                .item = "inv_garagecontroller",
                .in_bar = {NoDrag("inv_garagecontroller")},
                .in_room = {Delete("gfx_doorintohouse_garageremote", "spr_outskirtshouse_doorintohouse_controller")}});

  // Frame 300 holds the broken plate in the state where its animation leaves it, while InputOn
  // hands over to the place for the letter behind it.
  door.Add(Click{.flag = "clk_wallplate",
                 .place = "obj_doorintohouse_clk_wallplate",
                 .action = {Sound("common/audio/level2/aud_rock_break_fall"), Play("anm_doorintohouse_clk_cap")},
                 .in_room = {Delete("spr_outskirtshouse_doorintohouse_cap")},
                 .in_zone = {Delete("obj_doorintohouse_clk_wallplate", "spr_doorintohouse_over_cap"),
                             InputOn("obj_doorintohouse_use_letter_2"), Frame("anm_doorintohouse_clk_cap", 300)}});

  // The loose bricks and the opened stash are separate animations, so the action hides the first
  // before it shows the second. Enable is what makes the piece in the stash available to the Take
  // below.
  door.Add(
      Use{.flag = "use_letter_2",
          .item = "inv_letter_2",
          .place = "obj_doorintohouse_use_letter_2",
          .needs = "clk_wallplate",
          .gate_needs = "clk_wallplate",
          .refusal = {Sound("common/audio/level2/aud_xx_brick"), Caption("bbt_doorintohouse_use_letter_2"),
                      Play("anm_doorintohouse_clk_bricks")},
          .action = {Sound("common/audio/level2/aud_use_letter_2_outskirtshouse"), Hide("anm_doorintohouse_clk_bricks"),
                     Show("anm_doorintohouse_use_brick"), Play("anm_doorintohouse_use_brick")},
          .in_room = {Delete("spr_outskirtshouse_doorintohouse_stash")},
          .in_zone = {Delete("obj_doorintohouse_use_letter_2", "anm_doorintohouse_clk_bricks"),
                      Enable("spr_doorintohouse_gardendecorationpiece_2_4"), Show("anm_doorintohouse_use_brick"),
                      Frame("anm_doorintohouse_use_brick", 300)}});

  door.Add(Take{
      .flag = "get_gardendecorationpiece_2_4",
      .object = "spr_doorintohouse_gardendecorationpiece_2_4",
      .item = "inv_gardendecorationpiece_2_4",
      .in_room = {Delete("gfx_doorintohouse_gardendecorationpiece_2_4", "spr_outskirtshouse_doorintohouse_amulet")}});

  // Turning the key ends the zone, so the remote has to be out of it first.
  door.Add(
      Use{.flag = "use_housekey",
          .item = "inv_housekey",
          .place = "obj_doorintohouse_use_housekey",
          .needs = "get_garagecontroller",
          .refusal = {Sound("common/audio/level2/aud_xx_door2"), Caption("bbt_doorintohouse_use_housekey"),
                      PlayInstead("anm_doorintohouse_door_xx", "anm_doorintohouse_use_key")},
          .too_early = {Caption("bbt_doorintohouse_something_left")},
          .action = {Sound("common/audio/level2/aud_use_housekey_outskirtshouse"), Play("anm_doorintohouse_use_key")},
          .in_room = {Show("spr_outskirtshouse_doorintohouse_door_key")},
          .in_zone = {Delete("obj_doorintohouse_use_housekey", "anm_doorintohouse_door_xx"),
                      InputOn("obj_doorintohouse_clk_housekey"), Frame("anm_doorintohouse_use_key", 200)}});

  // Putting the key in and turning it are separate steps: use_housekey leaves
  // anm_doorintohouse_use_key at frame 200, and this click swaps it for the turning animation.
  // OpenExit and .finished_by both hang on this flag, so a key that is merely in the lock opens
  // nothing.
  door.Add(
      Click{.flag = "clk_housekey",
            .place = "obj_doorintohouse_clk_housekey",
            .action = {Sound("common/audio/level2/aud_open_house_door"), Hide("anm_doorintohouse_use_key"),
                       Show("anm_doorintohouse_turn_key"), Play("anm_doorintohouse_turn_key")},
            .in_room = {Delete("spr_outskirtshouse_doorintohouse_door_close"),
                        Show("spr_outskirtshouse_doorintohouse_door_open"), OpenExit("grm_outskirtshouse_hallway")},
            .in_zone = {Delete("obj_doorintohouse_clk_housekey", "anm_doorintohouse_use_key"),
                        Show("anm_doorintohouse_turn_key"), Frame("anm_doorintohouse_turn_key", 333)}});
}

}  // namespace level2
