/*
 * Builds the thicket zone around a ThicketPuzzle. The lighter and Jupiter are taken first, the
 * gauntlet then clears the branches and begins the puzzle, and win_thicket reveals the star that
 * finishes the zone. Until the gauntlet is used, a refusal shakes the thorns in a variant that
 * matches what is left. Closing the zone for the first time also sends the birds away.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level1/counters.h"
#include "levels/level1/rm_yard/thicket_puzzle.h"
#include "levels/level1/rm_yard/yard.h"

namespace level1 {

using namespace kit;

namespace {

// Each variant of the shaking thorns is drawn with what still lies among them.
Script Shake(std::string_view variant) {
  // The still pictures give way to the clip while it plays and come back afterwards. Both lists
  // have to name the same sprites, or one would stay hidden.
  return {Show(variant), Hide("spr_thicket_branch_close", "spr_thicket_lighter", "spr_thicket_jupiter"), Play(variant),
          Hide(variant), Show("spr_thicket_branch_close", "spr_thicket_lighter", "spr_thicket_jupiter")};
}

}  // namespace

void Yard::AddThicket() {
  Zone& thicket = AddZone(
      {.name = "zz_thicket", .gate = "gzz_yard_thicket", .frame = FrameKind::None, .finished_by = {"get_star_1_3"}});
  auto& puzzle = AddPuzzle<ThicketPuzzle>(thicket);

  // The script ends by deleting its own pictures and its timer, so it can run only once.
  const Script birds_leave = {
      Wait("tmr_yard_birds", 0.2), Sound("common/audio/level1/aud_birds_leave"),
      Hide("anm_yard_birds"),      Show("anm_yard_birds_fly"),
      Play("anm_yard_birds_fly"),  Delete("anm_yard_birds", "anm_yard_birds_fly", "tmr_yard_birds")};
  // The flag birds_fly_ is set before the script starts, so closing the zone again while the birds
  // are still leaving does not start it a second time.
  thicket.Add(Hooks{
      .close = {When([this] { return !birds_fly_; }, {Call([this] { birds_fly_ = true; }), InOrder(birds_leave)})}});

  // The puddle needs inv_workinglighter, which is a different item from this one.
  thicket.Add(Take{.flag = "get_lighter",
                   .object = "spr_thicket_lighter",
                   .item = "inv_lighter",
                   .in_bar = {NoDrag("inv_lighter")},
                   .in_room = {Delete("gfx_thicket_lighter", "spr_yard_thicket_obj_1")}});

  thicket.Add(Take{.flag = "get_jupiter",
                   .object = "spr_thicket_jupiter",
                   .item = "inv_jupiter",
                   .in_room = {Delete("gfx_thicket_jupiter", "spr_yard_thicket_obj_2")}});

  // The refusal picks one of four clips from the two take flags: reel_1 with nothing taken, reel_2
  // with only the lighter taken, reel_3 with only Jupiter taken and reel_4 with both taken. Both
  // takes are needed before the use, because the spot then turns into the puzzle. The in_zone
  // script can delete all four clips since no refusal follows a successful use. It also hides the
  // frame, which win_thicket shows again.
  thicket.Add(Use{
      .flag = "use_gauntlet",
      .item = "inv_gauntlet",
      .place = "obj_thicket_use_gauntlet",
      .needs = {"get_lighter", "get_jupiter"},
      .refusal = {Caption("bbt_thicket_use_gauntlet"), Sound("common/audio/level1/aud_xx_branches"),
                  When("get_jupiter", {When("get_lighter", Shake("anm_thicket_reel_4"), Shake("anm_thicket_reel_3"))},
                       {When("get_lighter", Shake("anm_thicket_reel_2"), Shake("anm_thicket_reel_1"))})},
      .too_early = {Caption("bbt_thicket_use_gauntlet")},
      .action = {Sound("common/audio/level1/aud_use_gauntlet_yard"), Show("anm_thicket_use_glove"),
                 Hide("spr_thicket_branch_close"), Play("anm_thicket_use_glove")},
      .in_room = {Delete("anm_yard_bush")},
      .in_zone = {Delete("obj_thicket_use_gauntlet", "spr_thicket_branch_close", "spr_thicket_gauntlet",
                         "anm_thicket_use_glove", "anm_thicket_reel_1", "anm_thicket_reel_2", "anm_thicket_reel_3",
                         "anm_thicket_reel_4"),
                  InputOn("obj_thicket_mmg"), Hide("spr_thicket_frame")},
      .after = {puzzle.Begin()}});

  // The gauntlet comes back, for the lamp on the post.
  thicket.Add(
      Consequence{.flag = "win_thicket",
                  .in_bar = {AddItem("inv_gauntlet", "")},
                  .in_room = {Delete("spr_yard_thicket_mmg_start"), Show("spr_yard_thicket_mmg_win")},
                  .in_zone = {Reveal("spr_thicket_star_1_3"), Show("spr_thicket_frame"), Delete("obj_thicket_mmg")}});

  // The only flag that finishes the zone, and it can come only after win_thicket has revealed the
  // star. It sets star_3 as the picture of the shared item.
  thicket.Add(Take{.flag = "get_star_1_3",
                   .object = "spr_thicket_star_1_3",
                   .item = "inv_star",
                   .in_bar = {Picture("inv_star", "assets/levels/level1/inv_deploy/inv_astronomersamulet/inv/star_3"),
                              set_star_icon()},
                   .in_room = {Delete("gfx_thicket_star_1_3", "spr_yard_thicket_star")}});
}

}  // namespace level1
