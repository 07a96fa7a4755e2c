/*
 * Sets up the two locked doors of the hallway, each a zone whose last step opens an exit. The
 * kitchen door goes in three stages: the ballerina is taken off it, the key is put in, and a press
 * turns the key. The nursery door opens in one, as soon as the amulet is used.
 */
#include "levels/level2/rm_hallway/hallway.h"

namespace level2 {

using namespace kit;

void Hallway::AddKitchenDoor() {
  Zone& door =
      AddZone({.name = "zz_kitchendoor", .gate = "gzz_hallway_kitchendoor", .finished_by = {"clk_kitchenkey"}});

  // Until the ballerina is taken, the keyhole has no input from here and the key is not accepted,
  // as the Use below needs the same flag. The figure itself goes to the shelf.
  door.Add(Take{.flag = "get_ballerina",
                .object = "spr_kitchendoor_ballerina",
                .item = "inv_ballerina",
                .in_room = {Delete("gfx_kitchendoor_ballerina", "spr_kitchendoor_ballerina_over"),
                            InputOn("obj_kitchendoor_use_kitchenkey")}});

  // The refusal always gives the caption, but the rattling sound and door animation come only once
  // the ballerina is gone. Using the key does not open the exit; it turns on input for the press
  // that does.
  door.Add(Use{.flag = "use_kitchenkey",
               .item = "inv_kitchenkey",
               .place = "obj_kitchendoor_use_kitchenkey",
               .needs = "get_ballerina",
               .refusal = {Caption("bbt_kitchendoor_use_kitchenkey"),
                           When("get_ballerina",
                                {Sound("common/audio/level2/aud_xx_kitchendoor"), Play("anm_kitchendoor_door_xx")})},
               .action = {Sound("common/audio/level2/aud_use_kitchenkey_hallway"), Show("anm_kitchendoor_door_key"),
                          Play("anm_kitchendoor_door_key")},
               .in_room = {Show("spr_hallway_kitchendoor_key")},
               .in_zone = {Delete("obj_kitchendoor_use_kitchenkey", "anm_kitchendoor_door_xx"),
                           InputOn("obj_kitchendoor_clk_kitchenkey"), Show("anm_kitchendoor_door_key"),
                           Frame("anm_kitchendoor_door_key", 300)}});

  // Shows the turning key before hiding the resting one, so the key does not vanish between the
  // two pictures. The exit opens in in_room, together with the swap of the room's door picture.
  door.Add(
      Click{.flag = "clk_kitchenkey",
            .place = "obj_kitchendoor_clk_kitchenkey",
            .action = {Sound("common/audio/level2/aud_open_kitchendoor"), Show("anm_kitchendoor_door_key_clk"),
                       Hide("anm_kitchendoor_door_key"), Play("anm_kitchendoor_door_key_clk")},
            .in_room = {OpenExit("grm_hallway_kitchen"), Delete("spr_hallway_kitchendoor_close"),
                        Show("spr_hallway_kitchendoor_open")},
            .in_zone = {Delete("obj_kitchendoor_clk_kitchenkey", "spr_kitchendoor_key", "anm_kitchendoor_door_key")}});
}

void Hallway::AddNurseryDoor() {
  Zone& door = AddZone({.name = "zz_nurserydoor",
                        .gate = "gzz_hallway_nurserydoor",
                        .frame = FrameKind::Under,
                        .finished_by = {"use_nurseryamulet"}});

  // The amulet comes from the hallway clock. The action hides the refusal animation before the
  // door opens, and in_zone deletes it and sets the open door to a frame instead of playing it.
  door.Add(Use{.flag = "use_nurseryamulet",
               .item = "inv_nurseryamulet",
               .place = "obj_nurserydoor_use_nurseryamulet",
               .refusal = {Sound("common/audio/level2/aud_xx_nurserydoor"),
                           Caption("bbt_nurserydoor_use_nurseryamulet"), Play("anm_nurserydoor_clk_door")},
               .action = {Sound("common/audio/level2/aud_use_nurseryamulet_hallway"), FadeIn("spr_nurserydoor_pen"),
                          Hide("anm_nurserydoor_clk_door"), Show("anm_nurserydoor_open"), Play("anm_nurserydoor_open")},
               .in_room = {Show("spr_hallway_nurserydoor_open"), OpenExit("grm_hallway_nursery")},
               .in_zone = {Delete("obj_nurserydoor_use_nurseryamulet", "anm_nurserydoor_clk_door"),
                           Show("anm_nurserydoor_open"), Frame("anm_nurserydoor_open", 350)}});
}

}  // namespace level2
