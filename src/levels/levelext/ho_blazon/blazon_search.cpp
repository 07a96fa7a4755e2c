/*
 * Configures the blazon search: the constructor passes the settings to Search, and Build adds
 * twelve tasks and two flickering lights.
 */
#include "levels/levelext/ho_blazon/blazon_search.h"

namespace levelext {

using namespace kit;

// The exit room and the next room are both the planetarium, so leaving early and finishing lead to
// the same place.
BlazonSearch::BlazonSearch(Level& level, Ending ending)
    : Search(level, {.name = "blazon",
                     .ending = ending,
                     .chapter = "levelext",
                     .exit_room = "rm_planetarium",
                     .gate = "gho_planetarium_blazon",
                     .next_room = "rm_planetarium",
                     .display = TaskDisplay::Strip}) {}

void BlazonSearch::Build() {
  AddTasks(
      {"dog", "ufo", "dish", "sign", "telescope", "rover", "feather", "moon", "venus", "object", "satellite", "star"});
  Run({Flicker("spr_blazon_light_add", 1), Flicker("spr_blazon_light_add_1", 1.6)});
}

}  // namespace levelext
