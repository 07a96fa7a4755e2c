/*
 * Finds where an object lies on screen and puts into words what keeps the pointer from it.
 * WhyUnreachable is meant for an object already found unreachable: it names the first obstacle it
 * meets, and with none it would still report whatever lies at the centre as the cover.
 */
#include "playtest/reach.h"

#include "platform/display.h"
#include "platform/node.h"
#include "platform/pointer_input.h"
#include "platform/scene_graph.h"
#include "shared/names.h"

namespace playtest {

using platform::Obj;
using platform::Vec2;

Vec2 CentreOf(const Obj& object) {
  const auto bounds = object.ScreenBounds();
  return bounds ? bounds->centre() : object.ScreenPos();
}

std::string WhyUnreachable(platform::Platform& platform, const Obj& object) {
  if (!object.Exists()) return "there is no such object";

  // The topmost ancestor tells whether the object hangs in the scene at all; if not, the checks
  // further down would mislead.
  Obj top = object;
  while (top.parent().Exists()) top = top.parent();
  if (top != platform.scene().root()) return top == object ? "it is detached" : "it is parked under " + top.name();

  // Goes from the object upwards, so the nearest obstacle is the one named.
  for (Obj link = object; link.Exists(); link = link.parent()) {
    const std::string who = link == object ? "it" : "its ancestor " + link.name();
    // An invisible link whose node has its gate set is not taken as the obstacle.
    if (!link.visible() && !link.node()->gate) return who + " is invisible";
    if (!link.input()) return who + " takes no input";
    if (link.scale().x == 0 || link.scale().y == 0) return who + " has scale 0";
  }

  const Vec2 centre = CentreOf(object);
  const std::string where = Join("(", std::lround(centre.x), ", ", std::lround(centre.y), ")");
  if (!platform::Rect::Around(platform::FIELD_CENTRE, platform.display().size()).Contains(centre)) {
    return "it is off the screen at " + where;
  }
  if (!object.ScreenBounds()) return "it has neither a picture nor an input rectangle";
  const Obj cover = platform.pointer().ObjectAt(centre);
  if (!cover.Exists()) return "it is cropped away at " + where;
  // An object without a name of its own is best told by its parent.
  return Join("at ", where, " it is covered by ", cover.name(), " (in ", cover.parent().name(), ")");
}

}  // namespace playtest
