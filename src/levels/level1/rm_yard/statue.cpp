/*
 * Builds the statue zone, which holds two separate tasks beside some plain takes. Four statue
 * elements open the plate and turn on the input for the diamond and map area. The working camera
 * produces a photo that is taken at once. The photo and the collectable fragment finish the zone.
 */
#include "levels/level1/rm_yard/yard.h"

namespace level1 {

using namespace kit;

void Yard::AddStatue() {
  Zone& statue = AddZone({.name = "zz_statue",
                          .gate = "gzz_yard_statue",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_photowithscheme", "get_collect_2_1_3"}});
  Run({Flicker("spr_statue_light")});

  statue.Add(Fragment{.name = "get_collect_2_1_3", .object = "spr_statue_collect_2"});

  statue.Add(Take{.flag = "get_bottle",
                  .object = "spr_statue_bottle",
                  .item = "inv_bottle",
                  .in_room = {Delete("gfx_statue_bottle", "spr_yard_statue_bottle")}});

  // This item serves twice: it is used up in the thicket, handed back by win_thicket and then used
  // on the post as use_gauntlet_2.
  statue.Add(Take{.flag = "get_gauntlet",
                  .object = "spr_statue_gauntlet",
                  .item = "inv_gauntlet",
                  .in_room = {Delete("gfx_statue_gauntlet", "spr_yard_statue_glove")}});

  // A single item represents all four pieces, so holding it is not enough and needs checks the
  // flag of each piece. With three of the four flags set the use is still not allowed. The four
  // pieces fade in together, and only then does the opening clip replace the closed plate. The
  // clip is deleted at the end, and the area behind it gets its input.
  statue.Add(
      Use{.flag = "use_statueelement_1_1",
          .item = "inv_statueelement_1_1",
          .place = "obj_statue_use_statueelement",
          .needs = {"get_statueelement_1_1", "get_statueelement_1_2", "get_statueelement_1_3", "get_statueelement_1_4"},
          .refusal = {Caption("bbt_statue_use_statueelement_1_1"), Sound("common/audio/level1/aud_xx_stone_plate1"),
                      Nudge("obj_statue_amulet", {0, -2})},
          .action = {Sound("common/audio/level1/aud_use_statueelement_1_1_yard"),
                     Together({FadeIn("spr_statue_amulet_1"), FadeIn("spr_statue_amulet_2"),
                               FadeIn("spr_statue_amulet_3"), FadeIn("spr_statue_amulet_4")}),
                     Hide("obj_statue_amulet"), Show("anm_statue_open"),
                     Sound("common/audio/level1/aud_stone_plate_slide_fall"), Play("anm_statue_open")},
          .in_room = {Delete("spr_yard_statue_cap")},
          .in_zone = {Delete("obj_statue_use_statueelement", "obj_statue_amulet", "anm_statue_open"),
                      InputOn("obj_statue_diamond_map")}});

  statue.Add(Take{.flag = "get_mapfragment_1_2",
                  .object = "spr_statue_mapfragment_1_2",
                  .item = "inv_mapfragment_1_2",
                  .in_room = {Delete("gfx_statue_mapfragment_1_2", "spr_yard_statue_map")}});

  statue.Add(Take{.flag = "get_diamond",
                  .object = "spr_statue_diamond",
                  .item = "inv_diamond",
                  .in_room = {Delete("gfx_statue_diamond", "spr_yard_statue_diamond")}});

  // The clip is shown, played and then deleted in in_zone, where the photo is revealed. That has
  // to come before the after script, which performs the take of the photo.
  statue.Add(Use{.flag = "use_workingcamera",
                 .item = "inv_workingcamera",
                 .place = "obj_statue_use_workingcamera",
                 .action = {Sound("common/audio/level1/aud_use_workingcamera_yard"), Show("vid_statue_use_camera"),
                            Play("vid_statue_use_camera")},
                 .in_zone = {Delete("obj_statue_use_workingcamera", "vid_statue_use_camera"),
                             Reveal("spr_statue_photowithscheme")},
                 .after = {Perform("get_photowithscheme")}});

  // The Perform above and the finished_by list both refer to this flag, so the zone depends on it
  // being set even though no click is needed.
  statue.Add(Take{.flag = "get_photowithscheme",
                  .object = "spr_statue_photowithscheme",
                  .item = "inv_photowithscheme",
                  .in_room = {Delete("gfx_statue_photowithscheme")}});
}

}  // namespace level1
