/*
 * Sets up the stairs zone, where the elf brings out the nails that the tree needs. Using the elf
 * shows the nails in both zone and room, and get_nails clears them again. The bag is only a
 * refusal and gives nothing.
 */
#include "levels/level1/rm_backyards/backyards.h"

namespace level1 {

using namespace kit;

void Backyards::AddStairs() {
  Zone& stairs = AddZone({.name = "zz_stairs",
                          .gate = "gzz_backyards_stairs",
                          .frame = FrameKind::None,
                          .finished_by = {"get_nails", "get_collect_2_1_9"}});

  stairs.Add(Fragment{.name = "get_collect_2_1_9",
                      .object = "spr_stairs_collect_2",
                      .in_room = {Delete("spr_backyards_stairs_collect")}});

  // The idle bag gives way to the pressed one, which is hidden at the end, and its area is
  // switched off with no step here to switch it on again.
  stairs.Add(Refusal{{"obj_stairs_clk_bag"},
                     {Sound("common/audio/level1/aud_clk_bug"), Caption("bbt_stairs_clk_bag"), Hide("anm_stairs_bag"),
                      Show("anm_stairs_bag_clk"), Play("anm_stairs_bag_clk"), InputOff("obj_stairs_clk_bag"),
                      Hide("anm_stairs_bag_clk")}});

  // The nails' press area is revealed only while get_nails is not held, so that setting up the
  // zone again cannot offer them twice.
  stairs.Add(Use{.flag = "use_elf_1_4",
                 .item = "inv_elf_1_1",
                 .place = "obj_stairs_use_elf_1_4",
                 .returns_from = "spr_stairs_elf_stairs",
                 .action = {Sound("common/audio/level1/aud_use_elf_1_1_backyards"), Play("vid_stairs_use_elf"),
                            FadeIn("spr_stairs_nails")},
                 .in_room = {Delete("spr_backyards_bowl"), Show("spr_backyards_stairs_nails")},
                 .in_zone = {Delete("obj_stairs_use_elf_1_4", "vid_stairs_use_elf"), Reveal("spr_stairs_nails"),
                             When(Not("get_nails"), {Reveal("spr_stairs_nails_back")})}});

  stairs.Add(
      Take{.flag = "get_nails",
           .object = "spr_stairs_nails_back",
           .item = "inv_nails",
           .flies_from = "spr_stairs_nails",
           .in_room = {Delete("gfx_stairs_nails", "spr_backyards_stairs_nails"), Conceal("spr_stairs_nails_back")}});
  // Pressing the nails in front performs the same flag as pressing the object behind them.
  stairs.BindPress("spr_stairs_nails", {Perform("get_nails")});
}

}  // namespace level1
