/*
 * Sets up a search for twelve things whose silhouettes leave the task strip as they are found.
 */
#include "levels/level2/ho_garage/garage.h"

#include "shared/audio.h"

namespace level2 {

using namespace kit;

// The search has its own music in the story only; a replay starts its track from the hook in
// Build.
Garage::Garage(Level& level, Ending ending)
    : Search(level, {.name = "garage",
                     .ending = ending,
                     .chapter = "level2",
                     .exit_room = "rm_outskirtshouse",
                     .gate = "gho_outskirtshouse_garage",
                     .reward = "inv_figure",
                     .display = TaskDisplay::Strip,
                     .music = ending == Ending::Story,
                     .ambience = "common/audio/level2/aud_garage_env"}) {}

void Garage::Build() {
  for (const char* task : {"numeral", "cassete", "tv", "flippers", "mites", "float", "oiler", "vase", "rasp",
                           "portfolio", "valve", "basket"}) {
    // The task name is also the end of the silhouette's object name, so its spelling, as in
    // "cassete", must match on both sides.
    Add(Task{.name = task, .state = {Delete(Join("anm_garage_taskpanel_", task))}});
  }
  Run({Flicker("spr_garage_light_add", 1)});
  // The replay's music plays on in the hub.
  if (is_replay()) Add(Hooks{.pre_open = {Call([this] { audio().PlayMusEnv("common/audio/aud_ho_mus", true); })}});
}

}  // namespace level2
