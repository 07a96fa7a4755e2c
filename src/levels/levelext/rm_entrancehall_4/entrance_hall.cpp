/*
 * Sets up the entrance hall and builds it from one method per zone or story step. The parts meet
 * only through flags and items: the amulet half taken at the hall door is used at the shop window,
 * and the leaf won there is used at the planetarium door. The key task added by the opening scene
 * is dropped again when the card key opens the way to the central hall.
 */
#include "levels/levelext/rm_entrancehall_4/entrance_hall.h"
#include "levels/levelext/hall_steps.h"

namespace levelext {

using namespace kit;

EntranceHall::EntranceHall(Level& level)
    : Room(level, {.name = "rm_entrancehall_4",
                   .ambience = "common/audio/level1/aud_entrancehall_env",
                   .effects = {"obj_entrancehall_4_anim", "anm_horizontalshopwindow_blick",
                               "anm_horizontalshopwindow_glare"}}) {}

void EntranceHall::Build() {
  AddStory();
  AddExtensionTable();
  AddShopWindow();
  AddHallDoor();
  AddPlanetariumDoor();
  AddSatellite();
  Add(MorphingObject{"get_collect_morph_item_4_3"});
}

void EntranceHall::AddStory() {
  // The gates lose input before the scene and get it back as the last step of the action, so the
  // order matters: without the final InputOn they would stay unresponsive after the scene.
  Add(Beat{.flag = "vid_entrancehall_4_mason_and_the_villain",
           .timer = "tmr_entrancehall_4_mason_and_the_villain",
           .action = {InputOff("obj_entrancehall_4_gates"),
                      SubtitledScene({.video = "anm_entrancehall_4_mason_and_the_villain",
                                      .sound = "common/audio/levelext/aud_entrancehall_4_masonandvillainess",
                                      .voice = "common/audio/levelext/aud_entrancehall_4_masonandvillainess_voc"},
                                     "sub_entrancehall_4_mason_1", "tmr_entrancehall_4_sub_hide", 5),
                      InputOn("obj_entrancehall_4_gates")},
           .in_room = {Delete("anm_entrancehall_4_mason_and_the_villain")},
           .after = {Music("common/audio/aud_danger1_mus"), KeyTaskAdd("follow_villainessce")}});
}

void EntranceHall::AddHallDoor() {
  Zone& door = AddZone({.name = "zz_halldoor_4",
                        .gate = "gzz_entrancehall_4_halldoor_4",
                        .frame = FrameKind::Under,
                        .finished_by = {"get_shopwindowamulet_4_1", "use_cardkey_4"}});

  // Started while the room is being built, without looking at a flag. The light on the room's side
  // is deleted later, by the in_room steps of use_cardkey_4.
  Run({Flicker("spr_halldoor_4_red", 0.8, 0.6), Flicker("spr_halldoor_4_anim_1", 0.8, 0.6),
       Flicker("spr_halldoor_4_anim_2", 0.8, 0.6), Flicker("spr_entrancehall_4_halldoor_4_light", 0.6, 0.6)});

  door.Add(Take{.flag = "get_shopwindowamulet_4_1",
                .object = "spr_halldoor_4_shopwindowamulet_4_1",
                .item = "inv_shopwindowamulet_4_1",
                .in_room = {Delete("gfx_halldoor_4_shopwindowamulet_4_1", "spr_entrancehall_4_halldoor_4_element")}});

  // The amulet half has to be taken before the card key is accepted. The action plays the opening,
  // while in_zone sets its end state directly: the closed door, ray and card are gone and the open
  // door stands at frame 350. A change to how the animation ends therefore has to be made in both
  // lists.
  door.Add(Use{
      .flag = "use_cardkey_4",
      .item = "inv_cardkey_4",
      .place = "obj_halldoor_4_use_cardkey_4",
      .needs = "get_shopwindowamulet_4_1",
      .gate_needs = "get_shopwindowamulet_4_1",
      .refusal = Rattle("bbt_halldoor_4_use_cardkey_4", "common/audio/level1/aud_xx_door1", "anm_halldoor_4_door_xx"),
      .action = {Sound("common/audio/levelext/aud_use_cardkey_4_entrancehall_4"),
                 Together(
                     {Play("anm_halldoor_4_card"), FadeOut("anm_halldoor_4_ray", 0.4), FadeIn("spr_halldoor_4_on")}),
                 Hide("anm_halldoor_4_ray", "anm_halldoor_4_door_xx"), Show("anm_halldoor_4_door_open"),
                 Play("anm_halldoor_4_door_open")},
      .in_room = {OpenExit("grm_entrancehall_4_centralhall_4"), Show("spr_entrancehall_4_halldoor_4_open"),
                  Delete("spr_entrancehall_4_halldoor_4_light")},
      .in_zone = {Delete("obj_halldoor_4_use_cardkey_4", "anm_halldoor_4_door_xx", "anm_halldoor_4_ray",
                         "anm_halldoor_4_card"),
                  Show("anm_halldoor_4_door_open"), Frame("anm_halldoor_4_door_open", 350)},
      .after = {DropKeyTask("follow_villainessce")}});
}

}  // namespace levelext
