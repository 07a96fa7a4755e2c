/*
 * Builds a step that swaps a resting picture for an animation, and at the end shows the picture
 * before hiding the animation, so that no gap appears.
 */
#include "levels/level2/room_steps.h"
#include "levels/kit/scene_steps.h"

namespace level2 {

using namespace kit;

Step PlayInstead(std::string_view animation, std::string_view at_rest) {
  return InOrder({Hide(at_rest), Show(animation), Play(animation), Show(at_rest), Hide(animation)});
}

}  // namespace level2
