/*
 * Puts the house's room together from its zones and tells its opening trouble as a cut scene. The
 * beat hides the widgets for the clip, brings them back afterwards and swaps the task show_house
 * for get_house.
 */
#include "levels/level2/rm_outskirtshouse/house.h"

namespace level2 {

using namespace kit;

House::House(Level& level)
    : Room(level, {.name = "rm_outskirtshouse",
                   .ambience = "common/audio/level2/aud_outskirtshouse_env",
                   .effects = {"obj_outskirtshouse_anim"}}) {}

void House::Build() {
  AddStory();
  AddDoor();
  AddGarage();
  AddGrill();
  AddTrailer();
  // The garden's lid uses tiles from the grill, but they meet through flags and items, not through
  // objects shared between these calls.
  AddGardenDecoration();
  Add(MorphingObject{"get_collect_morph_item_2_3"});
}

void House::AddStory() {
  Add(Beat{.flag = "vid_outskirtshouse_trouble",
           .timer = "tmr_outskirtshouse_trouble",
           .action = {HideWidgets(), CutScene({.video = "anm_outskirtshouse_trouble",
                                               .sound = "common/audio/level2/aud_outskirtshouse_misfortune"})},
           .in_room = {Delete("anm_outskirtshouse_trouble")},
           .after = {Caption("bbt_vid_outskirtshouse_trouble"), Music("common/audio/aud_danger2_mus"),
                     ShowWidgets(false), KeyTaskDone("show_house"), KeyTaskAdd("get_house")}});
}

}  // namespace level2
