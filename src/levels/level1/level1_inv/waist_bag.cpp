/*
 * Sets up the close-up of the waist bag, which a wire piece opens so that the flash and the symbol
 * inside can be taken. The in_zone list of the opening enables both objects, and that alone ties
 * the two takes to it here, as neither names a flag it needs.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

void Inventory::AddWaistBag() {
  CloseUp& bag = AddCloseUp({.item = "inv_waistbag", .pays_after = {"use_wirepiece"}});

  // The action plays the opening animation, and in_zone deletes that object and reveals the open
  // bag.
  bag.Add(Use{.flag = "use_wirepiece",
              .item = "inv_wirepiece",
              .place = "obj_waistbag_use_wirepiece",
              .refusal = {Caption("bbt_waistbag_use_wirepiece"), Nudge("anm_waistbag_open", {0, -3})},
              .action = {Sound("common/audio/level1/aud_use_wirepiece_waistbag"), Play("anm_waistbag_open")},
              .in_zone = {Delete("obj_waistbag_use_wirepiece", "anm_waistbag_open"), Reveal("obj_waisrbag_open"),
                          Enable("spr_waistbag_flash", "spr_waistbag_universesymbol"),
                          Picture("inv_waistbag", "assets/levels/level1/inv_deploy/inv_waistbag/inv/inv_waistbag_2")}});

  bag.Add(Take{.flag = "get_flash",
               .object = "spr_waistbag_flash",
               .item = "inv_flash",
               .in_bar = {Show("spr_camera_plus_light")},
               .in_zone = {Delete("gfx_waistbag_flash")}});

  bag.Add(Take{.flag = "get_universesymbol",
               .object = "spr_waistbag_universesymbol",
               .item = "inv_universesymbol",
               .in_zone = {Delete("gfx_waistbag_universesymbol")}});
}

}  // namespace level1
