/*
 * Builds the step with which a room reopens a zone after a win: if the condition holds, it clears
 * the mark unless told to keep it, locks input for a moment and opens the zone from a timer.
 */
#include "levels/kit/reopen.h"

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"
#include "shared/progress.h"

namespace kit {

namespace {
constexpr double UNTIL_IT_IS_OPEN = 0.4;
constexpr double NEXT_TICK = 0.0001;
}  // namespace

Condition MarkedByWin(std::string win_flag) {
  return [win_flag = std::move(win_flag)](const CoreModule& m) { return m.progress().Entry(win_flag).gotozz; };
}

Step ReopenAfterWin(const Zone& zone, const Reopening& reopening) {
  Script reopen;
  if (!reopening.keeps_mark) {
    reopen.push_back(
        Instant([win_flag = reopening.win_flag](const CoreModule& m) { m.progress().Entry(win_flag).gotozz = false; }));
  }
  // The zone is captured by reference and must outlive the step.
  reopen.insert(reopen.end(),
                {LockFor(UNTIL_IT_IS_OPEN), Wait(reopening.timer, NEXT_TICK), Call([&zone] { zone.Open(); })});
  const Condition due = reopening.due.value_or(MarkedByWin(reopening.win_flag));
  return When(due, std::move(reopen));
}

}  // namespace kit
