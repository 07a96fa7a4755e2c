/*
 * Builds the shelving zone from flagged steps and starts the flicker of its lamp. The symbol and
 * the hammer are plain takes that depend on nothing else here. The battery and the tongs sit
 * behind a lock: use_shelvingkey turns on the spot for clk_shelvingkey, and that click enables
 * both items. The four takes together finish the zone.
 */
#include "levels/level1/rm_study/study.h"

namespace level1 {

using namespace kit;

void Study::AddShelving() {
  // Neither the key nor the click needs to be listed, because the battery and the tongs are
  // enabled only by the in_zone script of clk_shelvingkey.
  Zone& shelving = AddZone({.name = "zz_shelving",
                            .gate = "gzz_study_shelving",
                            .finished_by = {"get_leosymbol", "get_hammer", "get_battery", "get_tongs"}});
  Run({Flicker("spr_shelving_light", 1, 0.6)});

  shelving.Add(
      Take{.flag = "get_leosymbol",
           .object = "spr_shelving_leosymbol",
           .item = "inv_leosymbol",
           .in_room = {Delete("spr_study_shelving_lion", "gfx_shelving_leosymbol", "spr_shelving_leosymbol_over")}});

  shelving.Add(Take{.flag = "get_hammer",
                    .object = "spr_shelving_hammer",
                    .item = "inv_hammer",
                    .in_room = {Delete("spr_study_shelving_hammer", "gfx_shelving_hammer", "spr_shelving_hammer_over_1",
                                       "spr_shelving_hammer_over_2")}});

  // The refusal nudges the two door halves at once by 2 in opposite x directions. On success the
  // spot that took the key is deleted and the click spot gets its input, so the lock cannot be
  // turned before the key is in.
  shelving.Add(
      Use{.flag = "use_shelvingkey",
          .item = "inv_shelvingkey",
          .place = "obj_shelving_use_shelvingkey",
          .refusal = {Caption("bbt_shelving_use_shelvingkey"), Sound("common/audio/level1/aud_xx_cabinet_door"),
                      Together(
                          {Nudge("spr_shelving_door_closed_1", {2, 0}), Nudge("spr_shelving_door_closed_2", {-2, 0})})},
          .action = {Sound("common/audio/level1/aud_use_shelvingkey_study"), FadeIn("obj_shelving_key_1")},
          .in_room = {Show("spr_study_shelving_key")},
          .in_zone = {Delete("obj_shelving_use_shelvingkey"), Show("obj_shelving_key_1"),
                      InputOn("obj_shelving_clk_shelvingkey")}});

  // The key pictures cross-fade first, then the doors do. The in_zone script states the same end
  // result without the fades, and it must also enable the two items behind the doors. The room
  // loses the key picture that use_shelvingkey had shown there.
  shelving.Add(
      Click{.flag = "clk_shelvingkey",
            .place = "obj_shelving_clk_shelvingkey",
            .action = {Together({FadeOut("obj_shelving_key_1"), FadeIn("obj_shelving_key_2")}),
                       Sound("common/audio/level1/aud_open_shelving"),
                       Together({FadeOut("obj_shelving_door_close"), FadeIn("obj_shelving_door_open")})},
            .in_room = {Delete("spr_study_shelving_door_closed", "spr_study_shelving_key"),
                        Show("obj_study_shelving_doors_opn")},
            .in_zone = {Delete("obj_shelving_clk_shelvingkey", "obj_shelving_door_close"),
                        Show("obj_shelving_door_open"), Enable("spr_shelving_battery", "spr_shelving_tongs")}});

  shelving.Add(Take{.flag = "get_battery",
                    .object = "spr_shelving_battery",
                    .item = "inv_battery",
                    .in_bar = {Show("spr_ultravioletresource_plus_light")},
                    .in_room = {Delete("gfx_shelving_battery", "spr_study_shelving_battery")}});

  shelving.Add(
      Take{.flag = "get_tongs",
           .object = "spr_shelving_tongs",
           .item = "inv_tongs",
           .in_room = {Delete("spr_study_shelving_forceps", "gfx_shelving_tongs", "spr_shelving_tongs_over_1")}});
}

}  // namespace level1
