/*
 * Assembles the yard: a cutscene beat, three zones that are built in their own sources, and two
 * things to collect. The zones feed each other, as the plank from the bench and the nails from the
 * stairs are both used at the tree.
 */
#include "levels/level1/rm_backyards/backyards.h"

namespace level1 {

using namespace kit;

Backyards::Backyards(Level& level)
    : Room(level,
           {.name = "rm_backyards",
            .ambience = "common/audio/level1/aud_backyards_env",
            .effects = {"obj_backyards_anim", "spr_bench_spiralsymbol_add", "anm_bench_back", "anm_stairs_bag"}}) {}

void Backyards::Build() {
  // The black tint and the hidden widgets set up before the cutscene are both undone after it, in
  // in_room and after.
  Add(Beat{.flag = "vid_backyards_superjump",
           .hint_at = "vid_backyards_superjump",
           .timer = "tmr_backyards_superjump",
           .prepare = {HideWidgets(), Tint("rm_backyards", {0, 0, 0})},
           .action = {CutScene(
               {.video = "vid_backyards_superjump", .sound = "common/audio/level1/aud_backyards_superjump"})},
           .in_room = {Tint("rm_backyards", {1, 1, 1}), Delete("vid_backyards_superjump")},
           .after = {Caption("bbt_vid_backyards_superjump"), ShowWidgets(), Music("common/audio/aud_adventure1_mus")}});

  AddTree();
  AddBench();
  AddStairs();
  Add(Collectible{"get_collect_item_1_3"});
  Add(MorphingObject{"get_collect_morph_item_1_6"});
}

}  // namespace level1
