/*
 * Sets up the study with its zones, its morphing object and a crow that comes and goes at random
 * intervals. Build adds the contents and hooks StartCrow to the opening of the room. StartCrow
 * ends by calling itself again if the room is shown, and crow_ stops a second cycle from starting
 * beside the first.
 */
#include "levels/level1/rm_study/study.h"
#include "platform/random.h"

namespace level1 {

using namespace kit;

Study::Study(Level& level)
    : Room(level, {.name = "rm_study",
                   .ambience = "common/audio/level1/aud_study_env",
                   .effects = {"spr_shelving_light", "anm_study_branches", "anm_study_back", "obj_study_crow"}}) {}

void Study::Build() {
  AddStarGlobe();
  AddHatch();
  AddShelving();
  AddDesk();
  Add(MorphingObject{"get_collect_morph_item_1_5"});
  // The danger music depends on opn_study being unset, while the crow is started on every opening.
  Add(Hooks{.pre_open = {When(Not("opn_study"), {Music("common/audio/aud_danger_moment3_mus")})},
            .open = {Call([this] { StartCrow(); })}});
}

// A crow lands in the window, sits for a while and leaves, over and over.
void Study::StartCrow() {
  if (crow_) return;
  crow_ = true;
  const int away = platform().random().Int(4, 5);
  const int sitting = platform().random().Int(14, 18);
  // Only the sounds depend on IsShown(); the animations of the crow carry no such condition.
  const auto caw = [this](const char* sound) { return When(IsShown(), {Sound(sound)}); };
  const Step arrive = InOrder({caw("common/audio/level1/aud_crow_comes"), Play("anm_study_crow_1"),
                               Hide("anm_study_crow_1"), Show("anm_study_crow_2"),
                               caw("common/audio/level1/aud_crow_sounds"), Meanwhile({Play("anm_study_crow_2")})});
  const Step leave = InOrder({Hide("anm_study_crow_2"), Show("anm_study_crow_3"),
                              caw("common/audio/level1/aud_crow_leaves"), Play("anm_study_crow_3")});
  // Resets both flight clips before waiting. The flag crow_ has to be cleared before the last
  // step, or the closing StartCrow would return at once and the cycle would end.
  Run({Show("anm_study_crow_1"), Frame("anm_study_crow_1", 0), Hide("anm_study_crow_3"), Frame("anm_study_crow_3", 0),
       Wait("tmr_study_crow", away), arrive, Wait("tmr_study_crow", sitting), Call([this] { crow_ = false; }), leave,
       When(IsShown(), {Call([this] { StartCrow(); })})});
}

}  // namespace level1
