/*
 * Builds a step that picks one of three voiced lines each time it runs, not when it is built, and
 * blocks the press area for that line's own length.
 */
#include "levels/level1/parrot.h"

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"
#include "platform/random.h"

namespace level1 {

using namespace kit;

namespace {

struct Line {
  std::string_view voice;
  std::string_view caption;
  double seconds;
};

constexpr Line LINES[] = {{"common/audio/level1/aud_parrot_1_voc", "bbt_parrot_1", 4},
                          {"common/audio/level1/aud_parrot_2_voc", "bbt_parrot_2", 7},
                          {"common/audio/level1/aud_parrot_3_voc", "bbt_parrot_3", 6}};

}  // namespace

Step ParrotSpeaks(std::string_view press_area, std::string_view timer) {
  // The names are copied into strings because the step can outlive the text behind the views.
  return Instant([area = std::string(press_area), timer = std::string(timer)](const CoreModule& module) {
    const Line& line = LINES[module.platform().random().Int(0, std::ssize(LINES) - 1)];
    RunScript(module,
              {Voice(line.voice), Caption(line.caption), InputOff(area), Wait(timer, line.seconds), InputOn(area)});
  });
}

}  // namespace level1
