/*
 * Sets up the kitchen cupboard, which gives up a fork and a star-shaped symbol by separate ways.
 * The kitchen sign opens the door to the fork, and the elf fetches the symbol. Neither depends on
 * the other, so both Takes end with the same check, which closes the zone when the second item is
 * gone. The pots and the butterfly only react to a press.
 */
#include "levels/level2/rm_kitchen/kitchen.h"

namespace level2 {

using namespace kit;

void Kitchen::AddCupboard() {
  Zone& cupboard = AddZone({.name = "zz_kitchencupboard",
                            .gate = "gzz_kitchen_kitchencupboard",
                            .frame = FrameKind::Under,
                            .finished_by = {"get_twoprongfork", "get_starshapedsymbol", "get_collect_2_2_10"}});

  Run({Flicker("spr_kitchencupboard_light_add")});
  cupboard.Add(Fragment{.name = "get_collect_2_2_10", .object = "spr_kitchencupboard_collect_10"});

  cupboard.Add(Refusal{{"obj_kitchencupboard_clk_post"},
                       {Caption("bbt_kitchen_pots"), Sound("common/audio/level2/aud_xx_cookware"),
                        PlayInstead("anm_kitchen_pots_cry", "anm_kitchen_pots")}});
  // Input goes off before the animation and comes back after it, so a second press cannot start it
  // again midway. The last step must stay, or the butterfly would answer only once.
  cupboard.BindPress(
      "obj_kitchencupboard_clk_butterfly",
      {Caption("bbt_kitchen_butterfly"), Sound("common/audio/level2/aud_clk_butterfly"),
       InputOff("obj_kitchencupboard_clk_butterfly"), PlayInstead("anm_kitchen_butterfly_clk", "anm_kitchen_butterfly"),
       InputOn("obj_kitchencupboard_clk_butterfly")});

  // The two doors cross-fade together, so the cupboard does not stand without a door picture in
  // between. The fork becomes available in in_zone.
  cupboard.Add(
      Use{.flag = "use_kitchensign",
          .item = "inv_kitchensign",
          .place = "obj_kitchencupboard_use_kitchensign",
          .refusal = {Caption("bbt_kitchencupboard_use_kitchensign"), Sound("common/audio/level2/aud_xx_cabinet1"),
                      Nudge("obj_kitchencupboard_close", {1, 0})},
          .action = {Sound("common/audio/level2/aud_use_kitchensign_kitchen"),
                     Together({FadeIn("spr_kitchencupboard_amulet"), FadeIn("spr_kitchencupboard_amulet_shadow")}),
                     Together({FadeIn("obj_kitchencupboard_open"), FadeOut("obj_kitchencupboard_close")})},
          .in_room = {Delete("spr_kitchen_kitchencupboard_close"), Show("spr_kitchen_kitchencupboard_open")},
          .in_zone = {Delete("obj_kitchencupboard_use_kitchensign", "obj_kitchencupboard_close"),
                      Show("obj_kitchencupboard_open"), Enable("spr_kitchencupboard_twoprongfork")}});

  // Shared by both Takes. If the fork goes first, get_starshapedsymbol is not yet set and the zone
  // stays open; taking the symbol then meets both conditions and closes it. The fragment is not
  // part of the test, so the zone can close with it still inside.
  const Step close_when_emptied = When({"get_twoprongfork", "get_starshapedsymbol"}, {CloseZone()});
  cupboard.Add(Take{.flag = "get_twoprongfork",
                    .object = "spr_kitchencupboard_twoprongfork",
                    .item = "inv_twoprongfork",
                    .in_room = {Delete("gfx_kitchencupboard_twoprongfork")},
                    .after = {close_when_emptied}});

  // The elf's video stands for the search, and in_zone then shows the symbol in its place. Perform
  // takes it at once, with no press by the player. The symbol opens a compartment of the hallway
  // cabinet.
  cupboard.Add(Use{.flag = "use_elf_2_3",
                   .item = "inv_elf_2",
                   .place = "obj_kitchencupboard_use_elf_2",
                   .returns_from = "spr_kitchencupboard_elf",
                   .action = {Sound("common/audio/level2/aud_use_elf_2_kitchen"), Play("vid_kitchencupboard_use_elf")},
                   .in_zone = {Delete("obj_kitchencupboard_use_elf_2", "vid_kitchencupboard_use_elf"),
                               Show("obj_kitchencupboard_plates", "spr_kitchencupboard_starshapedsymbol"),
                               Enable("spr_kitchencupboard_starshapedsymbol")},
                   .after = {Perform("get_starshapedsymbol")}});

  cupboard.Add(Take{.flag = "get_starshapedsymbol",
                    .object = "spr_kitchencupboard_starshapedsymbol",
                    .item = "inv_starshapedsymbol",
                    .in_room = {Delete("gfx_kitchencupboard_starshapedsymbol")},
                    .after = {close_when_emptied}});
}

}  // namespace level2
