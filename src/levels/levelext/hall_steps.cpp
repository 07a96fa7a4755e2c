#include "levels/levelext/hall_steps.h"

#include <algorithm>

#include "levels/common/progress.h"
#include "levels/kit/scene_steps.h"
#include "shared/interface/interface.h"

namespace levelext {

using namespace kit;

Condition AllOf(std::vector<std::string> set, const std::string& member) {
  std::erase(set, member);
  return [set = std::move(set)](const Module& m) {
    return std::ranges::all_of(set, [&m](const std::string& flag) { return m.progress().IsEventDone(flag); });
  };
}

Script Rattle(std::string_view caption, std::string_view sound, std::string_view animation) {
  return {Caption(caption), Sound(sound), Play(animation)};
}

Step DropKeyTask(std::string task) {
  return Instant([task = std::move(task)](const Module& m) { m.ui().KeyTaskDone(task); });
}

}  // namespace levelext
