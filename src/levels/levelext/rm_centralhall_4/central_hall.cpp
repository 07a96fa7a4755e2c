/*
 * Sets up the hall's sounds, story beats and zones. The two beats frame one key task: the first
 * adds open_secret, and the second, which needs the telescope to be won, opens the hatch and drops
 * the task.
 */
#include "levels/levelext/rm_centralhall_4/central_hall.h"
#include "levels/levelext/hall_steps.h"

namespace levelext {

using namespace kit;

CentralHall::CentralHall(Level& level)
    : Room(level, {.name = "rm_centralhall_4",
                   .ambience = "common/audio/level1/aud_centralhall_env",
                   .effects = {"obj_centralhall_4_anim"}}) {}

void CentralHall::Build() {
  AddStory();
  AddTelescope();
  AddArmillarySphere();
  AddExhibitCase();
  AddCage();
  Add(MorphingObject{"get_collect_morph_item_4_5"});
  // Runs from before the room opens until it closes; the cage zone stops this sound while it is
  // open and starts it again afterwards.
  Add(Hooks{.pre_open = {Ambience("common/audio/level1/aud_parrot1_env")},
            .close = {StopAmbience("common/audio/level1/aud_parrot1_env")}});
}

void CentralHall::AddStory() {
  Add(Beat{.flag = "vid_centralhall_4_secretpass",
           .hint_at = "vid_centralhall_4_secretpass",
           .timer = "tmr_centralhall_4_secretpass",
           .action = {CutScene({.video = "vid_centralhall_4_secretpass",
                                .sound = "common/audio/levelext/aud_centralhall_4_secratpassage",
                                .voice = "common/audio/levelext/aud_centralhall_4_secratpassage_voc"})},
           .in_room = {Delete("vid_centralhall_4_secretpass")},
           .after = {Caption("bbt_vid_centralhall_4_secretpass"), Music("common/audio/aud_adventure1_mus"),
                     KeyTaskAdd("open_secret")}});

  // in_room holds the lasting result, the door at frame 350 and the exit open, with no animation
  // played.
  Add(Beat{.flag = "vid_centralhall_4_door",
           .needs = "win_telescope",
           .timer = "tmr_centralhall_4_door",
           .action = {Lock(), Sound("common/audio/levelext/aud_open_hatch1"), Play("anm_centralhall_4_door"), Unlock()},
           .in_room = {Frame("anm_centralhall_4_door", 350), OpenExit("grm_centralhall_4_researchcenter")},
           .after = {Music("common/audio/aud_danger_moment3_mus"), DropKeyTask("open_secret")}});
}

}  // namespace levelext
