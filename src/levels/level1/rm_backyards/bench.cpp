/*
 * Sets up the bench zone, where tongs free the plank that the tree needs. Using the tongs reveals
 * the plank's press area, and taking the plank clears its traces from the room. The spiral symbol
 * and the fragment can be taken without the tongs.
 */
#include "levels/level1/rm_backyards/backyards.h"

namespace level1 {

using namespace kit;

void Backyards::AddBench() {
  Zone& bench = AddZone({.name = "zz_bench",
                         .gate = "gzz_backyards_bench",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_plank", "get_collect_2_1_10"}});

  bench.Add(Fragment{.name = "get_collect_2_1_10",
                     .object = "spr_bench_collect_2",
                     .in_room = {Delete("spr_backyards_bench_collect")}});

  bench.Add(Take{.flag = "get_spiralsymbol",
                 .object = "spr_bench_spiralsymbol",
                 .item = "inv_spiralsymbol",
                 .in_room = {Delete("spr_backyards_bench_amulet_infinity", "gfx_bench_spiralsymbol",
                                    "spr_bench_spiralsymbol_add", "spr_bench_spiralsymbol_shadow")}});

  // The action plays the nails coming out, while in_zone sets the same animation straight to a
  // late frame, so the two must end in the same picture.
  bench.Add(Use{
      .flag = "use_tongs",
      .item = "inv_tongs",
      .place = "obj_bench_use_tongs",
      .refusal = {Caption("bbt_bench_use_tongs"), Sound("common/audio/level1/aud_xx_board"), Play("anm_bench_reel")},
      .action = {Sound("common/audio/level1/aud_use_tongs_backyards"), Hide("anm_bench_reel"), Show("anm_bench_nails"),
                 Play("anm_bench_nails")},
      .in_zone = {Delete("obj_bench_use_tongs", "anm_bench_reel"), Frame("anm_bench_nails", 500),
                  Show("anm_bench_nails"), Activate("gfx_bench_plank"), Reveal("obj_bench_plank")}});

  bench.Add(
      Take{.flag = "get_plank",
           .object = "obj_bench_plank",
           .item = "inv_plank",
           .flies_from = "anm_bench_plank",
           .hint_at = "anm_bench_plank",
           .in_room = {Delete("gfx_bench_plank", "obj_bench_plank", "anm_bench_nails", "spr_backyards_bench_plank")}});
  // The animated plank is a second place to press; it performs the same flag as the press area, so
  // there is still one plank to get.
  bench.BindPress("anm_bench_plank", {Perform("get_plank")});
}

}  // namespace level1
