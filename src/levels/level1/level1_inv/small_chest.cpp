/*
 * Builds the small chest's close-up, where two items complete the lock and the key inside can then
 * be taken. The opening is kept in two parts that must agree: one step plays it, the other sets
 * the state it leaves behind. Both uses share the two parts.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

// The gear and the figurine go in in either order, and the second opens the chest.
void Inventory::AddSmallChest() {
  CloseUp& chest = AddCloseUp({.item = "inv_smallchest", .pays_after = {"use_gear", "use_figurine"}});

  const Step rattle = InOrder({Sound("common/audio/level1/aud_xx_box"), Nudge("obj_smallchest_close", {2, 0})});
  // The open chest is fully there by 0.3 and holds to 0.6, while the closed one fades out along
  // with it.
  const Step open = InOrder({Sound("common/audio/level1/aud_open_box"),
                             Together({Animate("obj_smallchest_open", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}),
                                       FadeOut("obj_smallchest_close")})});
  // Sits at the end of both in_zone lists and needs both flags, so after the first item it changes
  // nothing.
  const Step open_when_complete =
      When({"use_gear", "use_figurine"},
           {Delete("obj_smallchest_close"), Show("obj_smallchest_open"), Visible("spr_smallchest_shelvingkey"),
            Enable("spr_smallchest_shelvingkey"),
            Picture("inv_smallchest", "assets/levels/level1/inv_deploy/inv_smallchest/inv/inv_smallchest_4")});

  // The action asks only for the other item's flag: with the figurine already in, the gear also
  // plays the opening, and placed first it just fades in.
  chest.Add(
      Use{.flag = "use_gear",
          .item = "inv_gear",
          .place = "obj_smallchest_use_gear",
          .refusal = {Caption("bbt_smallchest_use_gear"), rattle},
          .action = {Sound("common/audio/level1/aud_use_gear_smallchest"), FadeIn("obj_smallchest_gear"),
                     When("use_figurine", {open})},
          .in_bar = {Hide("spr_smallchest_plus_light"), When("get_figurine", {Show("spr_smallchest_plus_light")})},
          .in_zone = {Delete("obj_smallchest_use_gear"), Show("obj_smallchest_gear"), open_when_complete}});

  // Mirrors the gear's row with the two flags swapped, so a change to how the chest opens has to
  // suit both rows.
  chest.Add(
      Use{.flag = "use_figurine",
          .item = "inv_figurine",
          .place = "obj_smallchest_use_figurine",
          .refusal = {Caption("bbt_smallchest_use_figurine"), rattle},
          .action = {Sound("common/audio/level1/aud_use_figurine_smallchest"), FadeIn("obj_smallchest_figure"),
                     When("use_gear", {open})},
          .in_bar = {Hide("spr_smallchest_plus_light"), When("get_gear", {Show("spr_smallchest_plus_light")}),
                     Picture("inv_smallchest", "assets/levels/level1/inv_deploy/inv_smallchest/inv/inv_smallches_3t")},
          .in_zone = {Delete("obj_smallchest_use_figurine"), Show("obj_smallchest_figure"), open_when_complete}});

  chest.Add(Take{.flag = "get_shelvingkey",
                 .object = "spr_smallchest_shelvingkey",
                 .item = "inv_shelvingkey",
                 .in_zone = {Delete("gfx_smallchest_shelvingkey")}});
}

}  // namespace level1
