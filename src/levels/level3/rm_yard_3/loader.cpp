/*
 * Builds the loader zone, where a key is put in and then turned to lower the loader. The flags run
 * from use_loaderkey to clk_key, and clk_key enables the hacksaw and the drill. The backpack and
 * the fragment do not depend on the key. Each pickup that is also drawn in the yard removes its
 * yard sprite through in_room.
 */
#include "levels/level3/rm_yard_3/yard.h"

namespace level3 {

using namespace kit;

void Yard::AddLoader() {
  Zone& loader = AddZone({.name = "zz_loader",
                          .gate = "gzz_yard_3_loader",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_backpack_3", "get_hacksaw_3", "get_drill_3", "use_loaderkey", "clk_key",
                                          "get_collect_2_3_2"}});
  // Starts while the zone is being built, not as part of a flag. The same two lamps are named in
  // the effects list of the Yard constructor, so a rename must be made in both places.
  for (const char* lamp : {"spr_loader_light_add", "spr_loader_light_add_up"}) Run({Flicker(lamp)});

  loader.Add(Fragment{.name = "get_collect_2_3_2", .object = "spr_loader_collect_2"});
  loader.Add(Take{.flag = "get_backpack_3",
                  .object = "spr_loader_backpack_3",
                  .item = "inv_backpack_3",
                  .in_bar = {NoDrag("inv_backpack_3")},
                  .in_room = {Delete("spr_yard_3_backpack", "gfx_loader_backpack_3")}});

  // Putting the key in does not turn it. The insertion animation is deleted afterwards, the
  // turnable key takes its place, and the click area for clk_key is enabled.
  loader.Add(Use{.flag = "use_loaderkey",
                 .item = "inv_loaderkey",
                 .place = "obj_loader_use_loaderkey",
                 .refusal = {Caption("bbt_loader_use_loaderkey"), Sound("common/audio/level3/aud_xx_loader"),
                             Play("anm_loader_clk_xx")},
                 .action = {Sound("common/audio/level3/aud_use_loaderkey_yard_3"), Show("anm_loader_use_key"),
                            Play("anm_loader_use_key")},
                 .in_room = {Show("spr_yard_3_key")},
                 .in_zone = {Delete("obj_loader_use_loaderkey", "anm_loader_use_key"), Enable("obj_loader_clk_key"),
                             Show("anm_loader_clk_key")}});

  // The key turns first; then the raised loader is swapped for the lowering animation just before
  // that plays. For the lasting state, in_zone deletes the animation and shows the still
  // obj_loader_down, holds the key at frame 300 and gives the upper lamp another picture. Without
  // the Enable the two tools could not be reached.
  loader.Add(Click{
      .flag = "clk_key",
      .place = "obj_loader_clk_key",
      .action = {Sound("common/audio/level3/aud_use_loaderkey_yard_3"), Play("anm_loader_clk_key"),
                 Show("anm_loader_down"), Hide("anm_loader_clk_xx", "obj_loader_up"),
                 Sound("common/audio/level3/aud_rotate_key"), Play("anm_loader_down")},
      .in_room = {Show("spr_yard_3_open"), Delete("spr_yard_3_box")},
      .in_zone = {Delete("obj_loader_clk_key", "obj_loader_up", "anm_loader_down", "anm_loader_clk_xx"),
                  Enable("spr_loader_hacksaw_3", "spr_loader_drill_3"), Show("obj_loader_down", "anm_loader_clk_key"),
                  Picture("spr_loader_light_add_up", "assets/levels/level3/rm_yard_3/zz_loader/anims/shine1"),
                  Frame("anm_loader_clk_key", 300)}});

  // Unlike the backpack and the drill, this item gets no NoDrag: it is the one that use_hacksaw_3
  // in the ventilation zone asks for.
  loader.Add(Take{.flag = "get_hacksaw_3",
                  .object = "spr_loader_hacksaw_3",
                  .item = "inv_hacksaw_3",
                  .in_room = {Delete("gfx_loader_hacksaw_3", "spr_yard_3_hacksaw")}});
  loader.Add(Take{.flag = "get_drill_3",
                  .object = "spr_loader_drill_3",
                  .item = "inv_drill_3",
                  .in_bar = {NoDrag("inv_drill_3")},
                  .in_room = {Delete("spr_yard_3_drill", "gfx_loader_drill_3")}});
}

}  // namespace level3
