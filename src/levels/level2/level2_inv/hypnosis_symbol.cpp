/*
 * Sets up the close-up in which three spiral pieces complete a symbol, which then yields
 * inv_hypnosissign.
 */
#include "levels/level2/level2_inv/inventory.h"

namespace level2 {

using namespace kit;

void Inventory::AddHypnosisSymbol() {
  // The item is called hypnosissymbol but its close-up hypnosissign, and the objects inside it go
  // by the second name.
  CloseUp& symbol = AddCloseUp({.item = "inv_hypnosissymbol", .name = "hypnosissign"});

  // One use places all three pieces: only inv_spiralpiece_2_1 is named as the item, while needs
  // asks for the get flags of all three. So use_spiralpiece_2_1 stands for the whole set, and
  // there is no flag for a single piece placed.
  symbol.Add(Use{.flag = "use_spiralpiece_2_1",
                 .item = "inv_spiralpiece_2_1",
                 .place = "obj_hypnosissign_use_spiralpiece",
                 .needs = {"get_spiralpiece_2_1", "get_spiralpiece_2_2", "get_spiralpiece_2_3"},
                 .action = {Sound("common/audio/level2/aud_use_spiralpiece_2_1_hypnosissign"),
                            Together({FadeIn("spr_hypnosissign_spiral_1"), FadeIn("spr_hypnosissign_spiral_2"),
                                      FadeIn("spr_hypnosissign_spiral_3")})},
                 .in_bar = {Show("spr_hypnosissymbol_parts")},
                 .in_zone = {Delete("obj_hypnosissign_use_spiralpiece"),
                             Show("spr_hypnosissign_spiral_1", "spr_hypnosissign_spiral_2", "spr_hypnosissign_spiral_3",
                                  "spr_hypnosissign_hypnotistsign"),
                             Enable("spr_hypnosissign_hypnotistsign")}});

  symbol.Add(Take{.flag = "get_hypnotistsign",
                  .object = "spr_hypnosissign_hypnotistsign",
                  .item = "inv_hypnosissign",
                  .in_zone = {Delete("gfx_hypnosissign_hypnotistsign")}});
}

}  // namespace level2
