#include "levels/kit/reopen.h"

#include "levels/common/progress.h"
#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"

namespace kit {

namespace {
constexpr double UNTIL_IT_IS_OPEN = 0.4;
constexpr double NEXT_TICK = 0.0001;
}  // namespace

Step ReopenAfterWin(const Zone& zone, std::string win_flag, std::string_view timer) {
  return When([win_flag](const Module& m) { return m.progress().Entry(win_flag).gotozz; },
              {Instant([win_flag](const Module& m) { m.progress().Entry(win_flag).gotozz = false; }),
               LockFor(UNTIL_IT_IS_OPEN), Wait(timer, NEXT_TICK), Call([&zone] { zone.Open(); })});
}

}  // namespace kit
