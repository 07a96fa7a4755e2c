/*
 * Wraps scene actions that several rooms repeat as ready-made script pieces.
 */
#include "levels/levelext/hall_steps.h"

#include "levels/kit/scene_steps.h"
#include "shared/interface/interface.h"

namespace levelext {

using namespace kit;

Script Rattle(std::string_view caption, std::string_view sound, std::string_view animation) {
  return {Caption(caption), Sound(sound), Play(animation)};
}

Step DropKeyTask(std::string task) {
  // The step keeps its own copy of the task name, because it runs after this function has
  // returned.
  return Instant([task = std::move(task)](const CoreModule& m) { m.ui().KeyTaskDone(task); });
}

}  // namespace levelext
