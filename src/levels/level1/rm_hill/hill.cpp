/*
 * Creates the hill room and adds the opening click, the close-ups, the collectibles and the scene
 * that follows the entrance puzzle. Build puts the parts together, and the zones are set up by
 * other methods of the same class. Winning the puzzle sets off the scene of the opening gates,
 * which ends with the exit to the yard open.
 */
#include "levels/level1/rm_hill/hill.h"

namespace level1 {

using namespace kit;

Hill::Hill(Level& level)
    : Room(level,
           {.name = "rm_hill",
            .ambience = "common/audio/level1/aud_hill_env",
            .effects = {"spr_cabin_light",    "spr_sidewalk_light_add", "anm_cabin_back1",   "anm_cabin_back2",
                        "obj_river_fog_crop", "anm_gates_fog",          "anm_trunk_fog",     "anm_cabin_fog",
                        "vid_hill_birds",     "anm_hill_back",          "anm_hill_fog",      "anm_hill_over",
                        "anm_hill_owl",       "anm_trunk_cap",          "anm_trunk_light",   "anm_river_back",
                        "anm_river_fog",      "anm_river_fog_1",        "anm_sidewalk_back", "anm_sidewalk_back_1",
                        "vid_trunk_elf",      "vid_river_water_1",      "vid_river_chest",   "vid_river_chest_add",
                        "vid_river_fish_1",   "vid_river_fish_2",       "vid_river_fish_3"}}) {}

void Hill::Build() {
  AddStory();
  AddTrunk();
  AddRiver();
  AddCabin();
  AddSidewalk();
  AddGates();
  Add(Collectible{"get_collect_item_1_1"});
  Add(MorphingObject{"get_collect_morph_item_1_1"});
}

void Hill::AddStory() {
  Add(Click{.flag = "clk_start",
            .place = "obj_hill_clk_start",
            .in_room = {Delete("obj_hill_clk_start")},
            .after = {KeyTaskAdd("open_gate"), TutorialShow("tutorial_page_1")}});

  // Winning changes nothing in the room by itself; the puzzle's gate is removed by the Beat below,
  // which depends on this flag.
  Add(Challenge{.flag = "win_entrance", .location = "mg_entrance", .gate = "gmg_hill_entrance"});

  // The gates swing open, and the camera follows someone who slips through them.
  const Step follow_the_man =
      Together({Animate("rm_hill", PropXy::Scale, {{0, {1, 1}}, {1.4, {1.4, 1.4}}, {1.8, {1.4, 1.4}}, {2.1, {1, 1}}}),
                Animate("rm_hill", PropXy::Pos, {{0, {0, 0}}, {1.4, {-300, 25}}, {1.8, {-300, 25}}, {2.1, {0, 0}}})});
  // The camera runs under Meanwhile, so it moves while the man's animation plays. It reaches scale
  // 1.4 at 1.4, holds until 1.8 and is back at scale 1 and the origin at 2.1, which leaves the
  // room as it was. Unlock comes last, so the player cannot act during the scene. The gate then
  // stays at frame 222, and the man is deleted.
  Add(Beat{.flag = "vid_hill_open_gates_anim",
           .needs = "win_entrance",
           .timer = "tmr_hill_open_gates",
           .action = {Lock(), Show("anm_hill_gate"), Hide("obj_hill_gate"), Sound("common/audio/level1/aud_gates_open"),
                      Play("anm_hill_gate"), Meanwhile({follow_the_man}), Play("anm_hill_man"), Unlock()},
           .in_room = {Delete("gmg_hill_entrance", "spr_hill_gate_closed", "obj_hill_gate", "anm_hill_man"),
                       Show("anm_hill_gate"), Frame("anm_hill_gate", 222), OpenExit("grm_hill_yard")},
           .after = {Caption("bbt_anm_hill_man")}});
}

}  // namespace level1
