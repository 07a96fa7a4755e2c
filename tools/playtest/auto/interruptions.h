#pragma once

#include <string>

#include "playtest/auto/pilot.h"

namespace playtest {

// What stands between the player and the scene, such as "task-card" or "cut-scene"; empty when nothing does.
std::string InterruptionOnScreen(Player& player);
// What the interruption of that name shows that tells it from the next of its kind, however soon that follows: the
// cut-scene with its card and subtitle, the line of a conversation or a call, the text of a card. Positions and fades
// are left out, so a card that moves stays the same. Empty where a kind has nothing to tell its showings apart.
std::string InterruptionContent(Player& player, std::string_view interruption);
// One press towards getting past it, or a short wait when there is nothing to press.
void AnswerInterruption(Pilot& pilot);

}  // namespace playtest
