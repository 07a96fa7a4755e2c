/*
 * Puts the car park together and tells its two story beats. The departure swaps the task
 * getout_study for find_address. The trip needs win_navigate, is performed by the quad bike's zone
 * as it closes, and leads on to rm_outskirtshouse.
 */
#include "levels/level2/rm_parking/parking.h"

namespace level2 {

using namespace kit;

Parking::Parking(Level& level)
    : Room(level, {.name = "rm_parking",
                   .ambience = "common/audio/level2/aud_parking_env",
                   .effects = {"obj_parking_anim", "spr_sign_2_light_add", "spr_hatch_2_light_add"}}) {}

void Parking::Build() {
  // Both sprites are also listed among the room's effects in the constructor, so a rename has to
  // be made there too.
  Run({Flicker("spr_sign_2_light_add"), Flicker("spr_hatch_2_light_add")});
  AddStory();
  AddQuadBike();
  AddHatch();
  AddPowerPanel();
  AddSign();
  Add(Collectible{"get_collect_item_2_1"});
  Add(MorphingObject{"get_collect_morph_item_2_2"});
}

void Parking::AddStory() {
  Add(Beat{.flag = "vid_parking_departure",
           .timer = "tmr_parking_departure",
           .action = {HideWidgets(), CutScene({.video = "anm_parking_departure",
                                               .sound = "common/audio/level2/aud_parking_departure"})},
           .in_room = {Delete("anm_parking_departure")},
           .after = {Caption("bbt_vid_parking_departure"), Music("common/audio/aud_adventure1_mus"), ShowWidgets(false),
                     KeyTaskDone("getout_study"), KeyTaskAdd("find_address")}});

  // AddQuadBike refers to this beat by its flag and to its timer by name, so neither can be
  // renamed here alone.
  Add(Beat{.flag = "vid_parking_trip",
           .needs = "win_navigate",
           .timer = "tmr_parking_trip",
           .action = {CutScene({.video = "vid_parking_trip", .sound = "common/audio/level2/aud_parking_trip"})},
           .in_room = {Delete("vid_parking_trip")},
           .after = {Caption("bbt_vid_parking_trip"), GotoRoom("rm_outskirtshouse")}});
}

}  // namespace level2
