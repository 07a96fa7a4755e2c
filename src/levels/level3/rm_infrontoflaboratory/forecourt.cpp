/*
 * Declares the level's starting room as flags with steps attached, so progress is kept in flags
 * and the class holds no state of its own. The hydrant is the middle of a chain through the room:
 * the faucet comes from the pipe, the small bucket comes from the truck and is filled here, and
 * the full bucket goes back to the truck. Beside that, the story flags hand out the first items
 * and decide where the way to the yard leads.
 */
#include "levels/level3/rm_infrontoflaboratory/forecourt.h"

namespace level3 {

using namespace kit;

Forecourt::Forecourt(Level& level)
    : Room(level, {.name = "rm_infrontoflaboratory",
                   .ambience = "common/audio/level3/aud_infrontoflaboratory_env",
                   .effects = {"obj_infrontoflaboratory_anim", "anm_infrontoflaboratory_bush",
                               "anm_infrontoflaboratory_open_door", "anm_fence_3_plant",
                               "vid_infrontoflaboratory_water_loop", "anm_pipe_3_web"}}) {}

void Forecourt::Build() {
  AddStory();
  AddHydrant();
  AddPipe();
  AddTruck();
  AddFence();
  Add(MorphingObject{"get_collect_morph_item_3_1"});
}

void Forecourt::AddStory() {
  // Opening the room only finishes the flag; the Consequence below hands out the items. The Not
  // guard keeps a later visit from finishing it again.
  Add(Hooks{.open = {When(Not("beg_level3"), {Finish("beg_level3")})}});
  Add(Consequence{
      .flag = "beg_level3",
      .in_bar = {AddItem("inv_elf_3", ""), AddItem("inv_magnet_3", ""), AddItem("inv_phone_3", ""),
                 AddItem("inv_untirust_3", ""), Show("spr_backpack_3_plus_light", "spr_hose_3_plus_light")}});

  // Two pairs have to stay complete here. The room is tinted black in prepare and back to {1, 1,
  // 1} in in_room, and the widgets hidden in prepare return in after. Without the second half the
  // room would stay dark or the widgets hidden.
  Add(Beat{.flag = "vid_infrontoflaboratory_last_call",
           .timer = "tmr_infrontoflaboratory_last_call",
           .prepare = {HideWidgets(), Tint("rm_infrontoflaboratory", {0, 0, 0})},
           .action = {CutScene({.video = "vid_infrontoflaboratory_last_call",
                                .sound = "common/audio/level3/aud_infrontoflaboratory_lastcall",
                                .voice = "common/audio/level3/aud_infrontoflaboratory_lastcall_voc"}),
                      Caption("bbt_vid_infrontoflaboratory_last_call")},
           .in_bar = {RemoveItem("inv_phone_3")},
           .in_room = {Delete("vid_infrontoflaboratory_last_call"), Tint("rm_infrontoflaboratory", {1, 1, 1})},
           .after = {Music("common/audio/aud_danger1_mus"), ShowWidgets(), KeyTaskAdd("complex_territory")}});

  // The searchlights have to be passed only once.
  Add(Challenge{.flag = "win_stealth", .location = "mg_stealth", .gate = "grm_infrontoflaboratory_yard_3"});
  // One gate has two targets: without win_stealth it leads to mg_stealth, with it straight to
  // rm_yard_3.
  BindPress("grm_infrontoflaboratory_yard_3", {When("win_stealth", {GotoRoom("rm_yard_3")}, {GotoRoom("mg_stealth")})});
}

void Forecourt::AddHydrant() {
  Add(Take{.flag = "get_drawerwithhandle",
           .object = "spr_infrontoflaboratory_hydrant_3_drawerwithhandle",
           .item = "inv_drawerwithhandle",
           .in_bar = {NoDrag("inv_drawerwithhandle")},
           .in_room = {Delete("gfx_infrontoflaboratory_hydrant_3_drawerwithhandle")}});

  // Mounting the faucet only enables the place for the click, and the water starts with
  // clk_faucet. The in_room steps set the film to frame 50 instead of playing it, so the mounted
  // faucet appears without its animation.
  Add(Use{.flag = "use_faucet",
          .item = "inv_faucet",
          .place = "obj_infrontoflaboratory_hydrant_3_use_faucet",
          .action = {Sound("common/audio/level3/aud_use_faucet_infrontoflaboratory"),
                     Show("vid_infrontoflaboratory_use_valve"), Play("vid_infrontoflaboratory_use_valve")},
          .in_room = {Delete("obj_infrontoflaboratory_hydrant_3_use_faucet"),
                      Enable("obj_infrontoflaboratory_hydrant_3_clk_faucet"), Show("vid_infrontoflaboratory_use_valve"),
                      Frame("vid_infrontoflaboratory_use_valve", 50)}});

  const Step water_sound = Ambience("common/audio/level3/aud_pour_water_env");
  const Step water_fades = StopAmbience("common/audio/level3/aud_pour_water_env", 1);
  const Condition tap_runs = {"clk_faucet", Not("use_littlebucket")};
  // The water runs from clk_faucet until use_littlebucket. Coming back within that span has to
  // start the sound again, and leaving has to stop it. Once both flags are set, neither hook does
  // anything.
  Add(Hooks{.pre_open = {When(tap_runs, {water_sound})}, .close = {When(tap_runs, {water_fades})}});

  // The room is already open at the click, so the hook above cannot start the sound and the action
  // does it itself. The in_room steps then replace the start film with the loop and enable the
  // place for the bucket.
  Add(Click{
      .flag = "clk_faucet",
      .place = "obj_infrontoflaboratory_hydrant_3_clk_faucet",
      .action = {Show("vid_infrontoflaboratory_water_start"), Hide("vid_infrontoflaboratory_use_valve"),
                 Sound("common/audio/level3/aud_clk_valve"), water_sound, Play("vid_infrontoflaboratory_water_start")},
      .in_room = {Delete("obj_infrontoflaboratory_hydrant_3_clk_faucet", "vid_infrontoflaboratory_water_start",
                         "vid_infrontoflaboratory_use_valve"),
                  Show("spr_infrontoflaboratory_hydrant_3_faucet", "vid_infrontoflaboratory_water_loop"),
                  Enable("obj_infrontoflaboratory_hydrant_3_use_littlebucket")}});

  // The full bucket flies to the bar while the water stops.
  Add(Use{.flag = "use_littlebucket",
          .item = "inv_littlebucket",
          .place = "obj_infrontoflaboratory_hydrant_3_use_littlebucket",
          .needs = "clk_faucet",
          .action = {Sound("common/audio/level3/aud_use_littlebucket_infrontoflaboratory"),
                     Show("vid_infrontoflaboratory_use_bucket"), Hide("vid_infrontoflaboratory_water_loop"),
                     Play("vid_infrontoflaboratory_use_bucket"), Hide("vid_infrontoflaboratory_use_bucket"),
                     Show("vid_infrontoflaboratory_water_stop", "spr_infrontoflaboratory_hydrant_3_bucketwithwater"),
                     Perform("get_bucketwithwater"), Play("vid_infrontoflaboratory_water_stop")},
          .in_room = {Delete("obj_infrontoflaboratory_hydrant_3_use_littlebucket", "vid_infrontoflaboratory_use_bucket",
                             "vid_infrontoflaboratory_water_stop", "vid_infrontoflaboratory_water_loop"),
                      When(Not("get_bucketwithwater"), {Reveal("spr_infrontoflaboratory_hydrant_3_bucketwithwater")})},
          .after = {water_fades}});
  // Performed from within use_littlebucket, before its last film plays. If the bucket was filled
  // but this flag is not set, the in_room steps above reveal the sprite so that it can still be
  // taken; without their Not guard a bucket already taken would appear again. The sound has to be
  // stopped in after there, because the close hook no longer matches once use_littlebucket is set.
  Add(Take{.flag = "get_bucketwithwater",
           .object = "spr_infrontoflaboratory_hydrant_3_bucketwithwater",
           .item = "inv_bucketwithwater",
           .in_room = {Delete("gfx_infrontoflaboratory_hydrant_3_bucketwithwater")}});
}

}  // namespace level3
