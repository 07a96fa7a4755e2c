/*
 * Builds the river close-up around two separate chains of finds. A symbol opens a stash with a
 * star and a statue element; the lasso brings in a chest, which the monogram then opens to reveal
 * three more items. The gate sign and the fragment belong to neither chain. In the chest's chain,
 * the script of one step switches on the place for the next. Beside all this, FishGo keeps itself
 * going once the zone has been opened.
 */
#include "levels/level1/counters.h"
#include "levels/level1/rm_hill/hill.h"
#include "platform/random.h"

namespace level1 {

using namespace kit;

void Hill::AddRiver() {
  // The gate sign and the star are always taken long before the chest can be opened.
  Zone& river = AddZone({.name = "zz_river",
                         .gate = "gzz_hill_river",
                         .finished_by = {"get_statueelement_1_1", "get_mapfragment_1_1", "get_portrait_1_1",
                                         "get_baton", "get_collect_2_1_2"}});

  // The fish are started before the zone opens, and the first jump still comes after a wait, so
  // the player does not arrive in the middle of one.
  river.Add(Hooks{.pre_open = {Call([this] { FishGo(); })}, .close = {TutorialSetShown("tutorial_page_4")}});
  river.Add(Fragment{.name = "get_collect_2_1_2", .object = "spr_river_collect_2"});

  river.Add(Take{.flag = "get_gatessign_1_1",
                 .object = "spr_river_gatessign_1_1",
                 .item = "inv_gatessign_1_1",
                 .in_room = {Delete("gfx_river_gatessign_1_1")}});

  // The opening stone fades in over the closed one, which is hidden only afterwards, so the stash
  // does not blink out in between. The zone then keeps the stone at frame 200, and the two finds
  // behind it are revealed.
  river.Add(Use{
      .flag = "use_stashsymbol",
      .item = "inv_stashsymbol",
      .place = "obj_river_use_stashsymbol",
      .refusal = {Caption("bbt_river_use_stashsymbol"), Sound("common/audio/level1/aud_xx_rock_med"),
                  Nudge("spr_river_cache_close", {0, -2})},
      .action = {Sound("common/audio/level1/aud_use_stashsymbol_hill"), FadeIn("anm_river_open_stone"),
                 Hide("spr_river_cache_close"), Play("anm_river_open_stone")},
      .in_room = {Delete("spr_hill_river_cap1"), Show("spr_hill_river_cap2")},
      .in_zone = {Delete("spr_river_cache_close", "obj_river_use_stashsymbol"), Show("anm_river_open_stone"),
                  Frame("anm_river_open_stone", 200), Reveal("spr_river_star_1_5", "spr_river_statueelement_1_1")}});

  // The flag carries the star's number but the item is plain inv_star, so the picture that belongs
  // to this star has to be set when it is taken.
  river.Add(Take{.flag = "get_star_1_5",
                 .object = "spr_river_star_1_5",
                 .item = "inv_star",
                 .in_bar = {Picture("inv_star", "assets/levels/level1/inv_deploy/inv_astronomersamulet/inv/star_5"),
                            set_star_icon()},
                 .in_room = {Delete("gfx_river_star_1_5", "spr_hill_river_star_1_5")}});

  river.Add(Take{.flag = "get_statueelement_1_1",
                 .object = "spr_river_statueelement_1_1",
                 .item = "inv_statueelement_1_1",
                 .in_bar = {set_statueelement_text()},
                 .in_room = {Delete("gfx_river_statueelement_1_1", "spr_hill_river_element_1_1")}});

  // The lasso's videos are shown before those of the floating chest are hidden, which keeps the
  // chest in view. The second layer plays under Meanwhile so that both layers run together; in
  // plain order the main video would wait for it. Once the videos are deleted, a still picture of
  // the chest stands in their place.
  river.Add(Use{
      .flag = "use_lasso",
      .item = "inv_lasso",
      .place = "obj_river_use_lasso",
      .refusal = {Caption("bbt_river_use_lasso")},
      .action = {Sound("common/audio/level1/aud_use_lasso_hill"),
                 Show("vid_river_use_lasso", "vid_river_use_lasso_add"), Hide("vid_river_chest", "vid_river_chest_add"),
                 Meanwhile({Play("vid_river_use_lasso_add")}), Play("vid_river_use_lasso")},
      .in_room = {Delete("spr_hill_river_chest1"), Show("spr_hill_river_chest2")},
      .in_zone = {Delete("obj_river_use_lasso", "spr_river_ches_smallt", "vid_river_chest", "vid_river_chest_add",
                         "vid_river_use_lasso", "vid_river_use_lasso_add"),
                  Show("spr_river_chest"), InputOn("obj_river_use_monogram")}});

  // The lasso is required twice over: through the flag named in needs and gate_needs, and through
  // the input that the lasso's script switches on for this place. The three items revealed here
  // are also named in the zone's finished_by, so the river is not finished until the chest has
  // been emptied.
  river.Add(Use{.flag = "use_monogram",
                .item = "inv_monogram",
                .place = "obj_river_use_monogram",
                .needs = "use_lasso",
                .gate_needs = "use_lasso",
                .refusal = {Caption("bbt_river_use_monogram")},
                .action = {Sound("common/audio/level1/aud_use_monogram_hill"), Show("anm_river_open_chest"),
                           Hide("spr_river_chest_close"), Play("anm_river_open_chest")},
                .in_room = {Delete("spr_hill_river_chest2_close"),
                            Show("spr_hill_river_chest2_open", "spr_hill_river_chest_key")},
                .in_zone = {Delete("obj_river_use_monogram", "spr_river_chest_close"), Show("anm_river_open_chest"),
                            Frame("anm_river_open_chest", 200), InputOn("spr_river_chest"),
                            Reveal("spr_river_mapfragment_1_1", "spr_river_portrait_1_1", "spr_river_baton")}});

  river.Add(Take{.flag = "get_mapfragment_1_1",
                 .object = "spr_river_mapfragment_1_1",
                 .item = "inv_mapfragment_1_1",
                 .in_room = {Delete("gfx_river_mapfragment_1_1", "spr_hill_river_chest2_mapfragment_1_1")}});

  river.Add(Take{.flag = "get_portrait_1_1",
                 .object = "spr_river_portrait_1_1",
                 .item = "inv_portrait_1_1",
                 .in_room = {Delete("gfx_river_portrait_1_1", "spr_hill_river_chest2_portrait_1_1")}});

  river.Add(Take{
      .flag = "get_baton", .object = "spr_river_baton", .item = "inv_baton", .in_room = {Delete("gfx_river_baton")}});
}

// Every few seconds one of three fish jumps.
void Hill::FishGo() {
  // One delay and one fish are drawn for each round, before the wait begins.
  const int seconds = platform().random().Int(2, 7);
  // The number becomes the end of the video's name, so a draw of 2 plays vid_river_fish_2. The
  // range has to match the videos that exist, and a new fish must also be added to the room's list
  // of effects.
  const int fish = platform().random().Int(1, 3);
  // Play stands outside Meanwhile, so the next round begins after the jump has ended: the delay
  // counts from there, and two jumps of the same chain do not overlap. The next call is made from
  // a step of the script, so the rounds do not pile up on the stack.
  Run({Wait("tmr_river_fish", seconds), Play(Join("vid_river_fish_", fish)), Call([this] { FishGo(); })});
}

}  // namespace level1
