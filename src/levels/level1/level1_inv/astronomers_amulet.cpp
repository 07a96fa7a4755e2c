/*
 * Builds the amulet's close-up, where the stars go in as a single use and the finished amulet can
 * then be taken.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

void Inventory::AddAstronomersAmulet() {
  CloseUp& amulet = AddCloseUp({.item = "inv_astronomersamulet", .pays_after = {"use_star_1_1"}});

  // One flag stands for all five stars. With four of the get flags set and the fifth missing, the
  // need is still unmet, so there is no half-filled state to draw or restore.
  amulet.Add(Use{
      .flag = "use_star_1_1",
      .item = "inv_star",
      .place = "obj_astronomersamulet_use_star",
      .needs = {"get_star_1_1", "get_star_1_2", "get_star_1_3", "get_star_1_4", "get_star_1_5"},
      .action = {Sound("common/audio/level1/aud_use_star_1_1_astronomersamulet"), FadeIn("obj_astronomersamulet_star")},
      .in_bar = {Show("spr_astronomersamulet_plus_light")},
      .in_zone = {Delete("obj_astronomersamulet_use_star"), Show("obj_astronomersamulet_star"),
                  Enable("spr_astronomersamulet_starskyamulet"),
                  Picture("inv_astronomersamulet",
                          "assets/levels/level1/inv_deploy/inv_astronomersamulet/inv/inv_starskyamulet")}});

  // Its object is enabled by the in_zone steps of the use above, which makes the take follow it.
  amulet.Add(Take{.flag = "get_starskyamulet",
                  .object = "spr_astronomersamulet_starskyamulet",
                  .item = "inv_starskyamulet",
                  .in_zone = {Delete("gfx_astronomersamulet_starskyamulet")}});
}

}  // namespace level1
