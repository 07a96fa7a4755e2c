#include "levels/levelext/ho_blazon/blazon_search.h"

namespace levelext {

using namespace kit;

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
  Run({Pulse("spr_blazon_light_add", Prop::Alp, {{0, 1}, {0.5, 0.5}, {1, 1}}),
       Pulse("spr_blazon_light_add_1", Prop::Alp, {{0, 1}, {0.8, 0.5}, {1.6, 1}})});
}

}  // namespace levelext
