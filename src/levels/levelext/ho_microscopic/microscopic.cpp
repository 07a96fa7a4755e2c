/*
 * Registers twelve tasks, object_1 to object_12, with the search base class, which does the rest,
 * and adds one flag to the ending.
 */
#include "levels/levelext/ho_microscopic/microscopic.h"

#include "shared/profile_state.h"

namespace levelext {
namespace {

constexpr int OBJECTS = 12;

}  // namespace

Microscopic::Microscopic(Level& level, kit::Ending ending)
    : Search(level, {.name = "microscopic",
                     .ending = ending,
                     .chapter = "levelext",
                     .exit_room = "rm_researchcenter",
                     .gate = "gho_researchcenter_microscopic",
                     .next_room = "rm_researchcenter"}) {}

void Microscopic::Build() {
  for (int object = 1; object <= OBJECTS; ++object) Add(kit::Task{.name = Join("object_", object)});
}

// The research centre opens the microscope's zone again, where the printer starts.
bool Microscopic::EndStory() {
  // Set before the base ending is called, since that call's result is returned directly.
  entry().gotozz = true;
  return Search::EndStory();
}

}  // namespace levelext
