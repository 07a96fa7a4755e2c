/*
 * Puts the basement together from an arrival scene, three zone set-ups, a collectible and a
 * morphing object. The arrival scene turns the view to the safe once and then replaces the lift
 * shaft task with the search for the card.
 */
#include "levels/level3/rm_basement/basement.h"

namespace level3 {

using namespace kit;

Basement::Basement(Level& level)
    : Room(level,
           {.name = "rm_basement",
            .ambience = "common/audio/level3/aud_basement_env",
            .effects = {"obj_basement_anim", "vid_barrel_3_acid_loop", "anm_basement_rat", "anm_basement_barrel_3_acid",
                        "anm_chemicalinstrument_beetle_1", "anm_chemicalinstrument_beetle_2"}}) {}

void Basement::Build() {
  AddArrival();
  AddChemicalInstrument();
  AddBarrel();
  AddSafe();
  Add(Collectible{"get_collect_item_3_3"});
  Add(MorphingObject{"get_collect_morph_item_3_6"});
}

void Basement::AddArrival() {
  // Both tracks share their key times, so zoom and shift act as one camera move: still until 0.5,
  // close at 1, held to 1.2 and back at 1.8. Each ends on its first value, which leaves the room
  // as it was.
  const Step look_at_the_safe = Together(
      {Animate("rm_basement", PropXy::Scale,
               {{0, {1, 1}}, {0.5, {1, 1}}, {1, {1.45, 1.45}}, {1.2, {1.45, 1.45}}, {1.8, {1, 1}}}),
       Animate("rm_basement", PropXy::Pos, {{0, {}}, {0.5, {}}, {1, {-540, -25}}, {1.2, {-540, -25}}, {1.8, {}}})});
  // The gates are hidden and inactive during the camera move; the steps in .after must undo both,
  // or they would stay that way.
  Add(Beat{.flag = "vid_basement_goal",
           .hint_at = "vid_basement_goal",
           .timer = "tmr_basement_goal",
           .action = {StopMusic(), Lock(), Sound("common/audio/level3/aud_camera_focus"), Hide("obj_basement_gates"),
                      Deactivate("obj_basement_gates"), look_at_the_safe, Unlock()},
           .in_room = {Delete("vid_basement_goal")},
           .after = {Caption("bbt_vid_basement_goal"), Show("obj_basement_gates"), Activate("obj_basement_gates"),
                     Meanwhile({KeyTaskDone("go_liftshaft"), KeyTaskAdd("get_cardsafe")}), Play("anm_basement_rat")}});
}

}  // namespace level3
