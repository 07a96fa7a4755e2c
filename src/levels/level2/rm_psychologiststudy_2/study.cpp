/*
 * Puts the study room together from its zones and its story beats. Build starts the flickering
 * lights and then adds the parts, which register their flags, gates and steps with the room. The
 * story runs from the bomb challenge to a cut scene that hands the player the task of getting out.
 */
#include "levels/level2/rm_psychologiststudy_2/study.h"

namespace level2 {

using namespace kit;

Study::Study(Level& level)
    : Room(level, {.name = "rm_psychologiststudy_2",
                   .ambience = "common/audio/level2/aud_psychologiststudy_2_env",
                   .effects = {"obj_psychologiststudy_2_anim", "spr_potwithplant_light_add", "spr_vases_light_add",
                               "spr_vases_ball_light_add"}}) {}

void Study::Build() {
  Run({Flicker("spr_drawer_smallbutton_2_1_add", 0.6), Flicker("spr_potwithplant_light_add"),
       Flicker("spr_vases_light_add"), Flicker("spr_vases_ball_light_add")});
  AddStory();
  AddBookcase();
  AddDrawer();
  AddDoor();
  AddPlantPot();
  AddVases();
  Add(MorphingObject{"get_collect_morph_item_2_1"});
}

// The hook marks beg_level2 only while opn_psychologiststudy_2 is not done, so later entries skip
// it.
void Study::AddStory() {
  Add(Hooks{.open = {When(Not("opn_psychologiststudy_2"), {MarkDone("beg_level2")})}});
  // The bomb has locked the study on the map.
  Add(Consequence{.flag = "opn_psychologiststudy_2", .in_bar = {LockMapRooms({"psychologiststudy_2"}, false)}});

  Add(Challenge{.flag = "win_bomb",
                .location = "mg_bomb",
                .gate = "gmg_psychologiststudy_2_bomb",
                .in_room = {Delete("gmg_psychologiststudy_2_bomb")}});

  // Waits for win_bomb. What prepare changes is undone later: the black tint {0, 0, 0} goes back
  // to {1, 1, 1} in the room steps, and the widgets return after the scene. Dropping either half
  // would leave the room dark or the widgets hidden.
  Add(Beat{
      .flag = "vid_psychologiststudy_2_villainous_conversation",
      .needs = "win_bomb",
      .timer = "tmr_psychologiststudy_2_villainous_conversation",
      .prepare = {HideWidgets(), Tint("rm_psychologiststudy_2", {0, 0, 0})},
      .action = {CutScene({.video = "vid_psychologiststudy_2_villainous_conversation",
                           .sound = "common/audio/level2/aud_psychologiststudy_2_villainousconversation",
                           .voice = "common/audio/level2/aud_psychologiststudy_2_villainousconversation_voc"})},
      .in_room = {Delete("vid_psychologiststudy_2_villainous_conversation"), Tint("rm_psychologiststudy_2", {1, 1, 1})},
      .after = {Caption("bbt_vid_psychologiststudy_2_villainous_conversation"), Music("common/audio/aud_danger1_mus"),
                ShowWidgets(), KeyTaskAdd("getout_study")}});
}

}  // namespace level2
