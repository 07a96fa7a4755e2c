/*
 * Builds the post zone, where the lamp is reached in a fixed order. The hexagon opens the cage,
 * the gauntlet then clears the way, and the lamp is taken without a further click. The amulet and
 * the collectable fragment are separate takes. A moth ambience runs from the opening of the zone
 * until it closes.
 */
#include "levels/level1/rm_yard/yard.h"

namespace level1 {

using namespace kit;

void Yard::AddPost() {
  Zone& post = AddZone({.name = "zz_post",
                        .gate = "gzz_yard_post",
                        .frame = FrameKind::None,
                        .close_button = Vec2{160, -100},
                        .finished_by = {"get_lamp", "get_collect_2_1_4"}});

  // The two hooks are a pair and must name the same sound, or the ambience would carry on after
  // the zone is closed.
  post.Add(Hooks{.pre_open = {Ambience("common/audio/level1/aud_moth_env")},
                 .pre_close = {StopAmbience("common/audio/level1/aud_moth_env")}});

  post.Add(Fragment{.name = "get_collect_2_1_4", .object = "spr_post_collect_2"});

  post.Add(Take{.flag = "get_astronomersamulet",
                .object = "spr_post_astronomersamulet",
                .item = "inv_astronomersamulet",
                .in_bar = {NoDrag("inv_astronomersamulet")},
                .in_room = {Delete("gfx_post_astronomersamulet", "spr_yard_post_amul")}});

  // The clip is played and hidden before the cage door moves. The in_zone script leaves the door
  // at a set frame and gives input to the gauntlet spot, which opens the next step.
  post.Add(
      Use{.flag = "use_hexagon",
          .item = "inv_hexagon",
          .place = "obj_post_use_hexagon",
          .refusal = {Caption("bbt_post_use_hexagon"), Sound("common/audio/level1/aud_xx_metal_cage"),
                      Nudge("anm_post_door", {-2, 0})},
          .action = {Sound("common/audio/level1/aud_use_hexagon_yard"), Play("vid_post_wrench_use"),
                     Hide("vid_post_wrench_use"), Sound("common/audio/level1/aud_open_cage"), Play("anm_post_door")},
          .in_room = {Delete("spr_yard_post_light"), Show("spr_yard_post_open")},
          .in_zone = {Delete("vid_post_wrench_use", "obj_post_use_hexagon"), Frame("anm_post_door", 350),
                      InputOn("obj_post_use_gauntlet")}});

  // The lantern, the door and the moth pictures are hidden while the glove clips run. The back
  // clip is started with Meanwhile so that both layers move together. Afterwards the lantern and
  // the door are shown again, while the shine and the fly are deleted for good. The lamp has to be
  // revealed before the after script performs its take.
  post.Add(
      Use{.flag = "use_gauntlet_2",
          .item = "inv_gauntlet",
          .place = "obj_post_use_gauntlet",
          .needs = "use_hexagon",
          .gate_needs = "use_hexagon",
          .action = {Sound("common/audio/level1/aud_use_gauntlet_yard1"),
                     Hide("anm_post_shine", "anm_post_shine_back", "obj_post_latern", "anm_post_door", "anm_post_fly"),
                     Show("anm_post_glove_back", "anm_post_glove"), Meanwhile({Play("anm_post_glove_back")}),
                     Play("anm_post_glove")},
          .in_room = {Delete("spr_yard_post_light_add", "anm_yard_shine")},
          .in_zone = {Delete("obj_post_use_gauntlet", "anm_post_shine", "anm_post_shine_back", "anm_post_glove_back",
                             "anm_post_glove", "anm_post_fly", "spr_post_latern_lamp"),
                      Show("obj_post_latern", "anm_post_door"), Reveal("spr_post_lamp")},
          .after = {Perform("get_lamp")}});

  // Performed by use_gauntlet_2, so the flag name here and in that Perform must stay the same.
  post.Add(Take{.flag = "get_lamp",
                .object = "spr_post_lamp",
                .item = "inv_lamp",
                .in_bar = {Show("spr_lantern_plus_light")},
                .in_room = {Delete("gfx_post_lamp")}});
}

}  // namespace level1
