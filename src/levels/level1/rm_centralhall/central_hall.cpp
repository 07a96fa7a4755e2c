/*
 * Assembles the hall from its zones and story parts, each added by its own method, then starts two
 * lights flickering. Leaving the room stops any voices.
 */
#include "levels/level1/rm_centralhall/central_hall.h"

namespace level1 {

using namespace kit;

CentralHall::CentralHall(Level& level)
    : Room(level,
           {.name = "rm_centralhall",
            .ambience = "common/audio/level1/aud_centralhall_env",
            .effects = {"obj_centralhall_anim", "anm_astronomicalclock_cap_middle", "anm_astronomicalclock_arrow",
                        "anm_centralhall_grandfather_sit", "obj_centralhall_parrot", "anm_irondoor_knocking2",
                        "anm_telescope_sky", "anm_telescope_web"}}) {}

void CentralHall::Build() {
  AddClock();
  AddGhost();
  AddStudyDoor();
  AddSecret();
  AddParrot();
  AddMonster();
  AddIronDoor();
  AddTelescope();
  Add(MorphingObject{"get_collect_morph_item_1_4"});
  Add(Hooks{.close = {StopVoices()}});
  // Each light gets a run of its own, so neither has to wait for the other.
  for (const char* glow : {"spr_studydoor_light_add", "spr_telescope_shine_1"}) {
    Run({Flicker(glow, 1, 0.6)});
  }
}

}  // namespace level1
