/*
 * Sets up the close-up of inv_garagecontroller in two stages: a battery is put in, which turns on
 * the working remote, and that remote is then taken as an item of its own.
 */
#include "levels/level2/level2_inv/inventory.h"

namespace level2 {

using namespace kit;

void Inventory::AddGarageController() {
  CloseUp& remote = AddCloseUp({.item = "inv_garagecontroller", .pays_after = {"use_roundbattery"}});

  // The refusal flashes the pressed button, from alpha 0 up to 1 at 0.3 and back to 0 at 0.6. In
  // the action, anm_garagecontroller_battery is shown before anm_garagecontroller_use_battery is
  // hidden, so there is no moment with neither on screen. The in_zone steps delete both animations
  // and leave the green lamp and the used battery in their place.
  remote.Add(
      Use{.flag = "use_roundbattery",
          .item = "inv_roundbattery",
          .place = "obj_garagecontroller_use_roundbattery",
          .refusal = {Caption("bbt_garagecontroller_use_roundbattery"), Sound("common/audio/level2/aud_xx_knob"),
                      Animate("spr_garagecontroller_pressbutton", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 0}})},
          .action = {Sound("common/audio/level2/aud_use_roundbattery_garagecontroller"),
                     Show("anm_garagecontroller_use_battery"), Play("anm_garagecontroller_use_battery"),
                     Show("anm_garagecontroller_battery"), Hide("anm_garagecontroller_use_battery"),
                     Play("anm_garagecontroller_battery")},
          .in_bar = {Picture("inv_garagecontroller",
                             "assets/levels/level2/inv_deploy/inv_garagecontroller/inv/inv_workingremote")},
          .in_zone = {Delete("obj_garagecontroller_use_roundbattery", "anm_garagecontroller_battery",
                             "anm_garagecontroller_use_battery"),
                      Enable("spr_garagecontroller_workingremote"), Activate("gfx_garagecontroller_workingremote"),
                      Show("spr_garagecontroller_lamp_green", "spr_garahecontroller_battery_used")}});

  // The object taken here is the one that the battery's in_zone steps enable.
  remote.Add(Take{.flag = "get_workingremote",
                  .object = "spr_garagecontroller_workingremote",
                  .item = "inv_workingremote",
                  .in_zone = {Delete("gfx_garagecontroller_workingremote")}});
}

}  // namespace level2
