#pragma once

#include <string>

#include "playtest/auto/pilot.h"

namespace playtest {

// What stands between the player and the scene, such as "task-card" or "cut-scene"; empty when nothing does.
std::string InterruptionOnScreen(Player& player);
// One press towards getting past it, or a short wait when there is nothing to press.
void AnswerInterruption(Pilot& pilot);

}  // namespace playtest
