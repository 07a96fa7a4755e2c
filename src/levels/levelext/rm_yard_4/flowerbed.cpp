/*
 * Sets up the flowerbed zone of the yard, with two finds that lie open and two that must be
 * uncovered. The crowbar breaks a box and hands over the block inside at once, while the pair of
 * stars opens a lid over the alien. Each use enables the object that a later pick-up needs, so
 * finished_by can list the pick-ups and leave out the two uses.
 */
#include "levels/levelext/rm_yard_4/yard.h"

namespace levelext {

using namespace kit;

void Yard::AddFlowerbed() {
  Zone& bed = AddZone({.name = "zz_flowerbed_4",
                       .gate = "gzz_yard_4_flowerbed_4",
                       .frame = FrameKind::Under,
                       .finished_by = {"get_filesymbol", "get_recktangularblock", "get_alien", "get_collect_2_4_4"}});
  bed.Add(Fragment{.name = "get_collect_2_4_4", .object = "spr_flowerbed_4_collect_2"});
  bed.Add(Take{.flag = "get_filesymbol",
               .object = "spr_flowerbed_4_filesymbol",
               .item = "inv_filesymbol",
               .in_bar = {Show("spr_cover_4_plus_light")},
               .in_room = {Delete("gfx_flowerbed_4_filesymbol")}});

  bed.Add(Take{.flag = "get_recktangularblock",
               .object = "spr_flowerbed_4_recktangularblock",
               .item = "inv_recktangularblock",
               .in_room = {Delete("gfx_flowerbed_4_recktangularblock", "spr_yard_4_flowerbed_4_bed")}});
  // The in_zone step enables the block before Perform runs its pick-up by flag name, so the player
  // gets the block without another click. The name given to Perform must stay the same as the flag
  // of the Take above.
  bed.Add(Use{.flag = "use_crowbar_4",
              .item = "inv_crowbar_4",
              .place = "obj_flowerbed_4_use_crowbar_4",
              .refusal = {Caption("bbt_flowerbed_4_use_crowbar_4"), Sound("common/audio/levelext/aud_xx_wood_impact"),
                          Play("anm_flowerbed_4_clk_box")},
              .action = {Sound("common/audio/levelext/aud_use_crowbar_4_yard_4"), Hide("anm_flowerbed_4_clk_box"),
                         Show("anm_flowerbed_4_scrap"), Play("anm_flowerbed_4_scrap")},
              .in_zone = {Delete("obj_flowerbed_4_use_crowbar_4", "anm_flowerbed_4_scrap", "anm_flowerbed_4_clk_box"),
                          Enable("spr_flowerbed_4_recktangularblock")},
              .after = {Perform("get_recktangularblock")}});

  const Condition both_stars = {"get_star_4_1", "get_star_4_2"};
  // One use places both stars: only inv_star_4_1 is dropped, but both pick-up flags must be set
  // first. With only "get_star_4_1" set, the condition fails and the lid stays shut. The action
  // plays the opening, and in_zone sets the same animation straight to frame 350 as its resting
  // picture.
  bed.Add(
      Use{.flag = "use_star_4_1",
          .item = "inv_star_4_1",
          .place = "obj_flowerbed_4_use_star",
          .needs = both_stars,
          .gate_needs = both_stars,
          .refusal = {Caption("bbt_flowerbed_4_use_star_4_1"), Sound("common/audio/levelext/aud_xx_wood_smal"),
                      Play("anm_flowerbed_4_clk_cap_1")},
          .action = {Sound("common/audio/levelext/aud_use_star_4_1_yard_4"), FadeIn("anm_flowerbed_4_clk_open"),
                     Sound("common/audio/levelext/aud_open_wood_hide"), Hide("anm_flowerbed_4_clk_cap_1"),
                     Play("anm_flowerbed_4_clk_open")},
          .in_room = {Show("spr_yard_4_flowerbed_4_amulet", "spr_yard_4_flowerbed_4_open")},
          .in_zone = {Delete("obj_flowerbed_4_use_star", "anm_flowerbed_4_clk_cap_1"), Show("anm_flowerbed_4_clk_open"),
                      Frame("anm_flowerbed_4_clk_open", 350), Enable("spr_flowerbed_4_alien")}});
  bed.Add(Take{.flag = "get_alien",
               .object = "spr_flowerbed_4_alien",
               .item = "inv_alien",
               .in_room = {Delete("gfx_flowerbed_4_alien", "spr_yard_4_flowerbed_4_part_1")}});
}

}  // namespace levelext
