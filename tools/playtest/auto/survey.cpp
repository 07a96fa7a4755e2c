/*
 * Reads from the live game where the player is, what can be used there and what is done. Nothing
 * is kept between calls, so an answer holds for the moment of asking. Controls and DropPlaces
 * search down the object tree from a place, while IsLive climbs from one object up to it.
 */
#include "playtest/auto/survey.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/pointer_input.h"
#include "playtest/reach.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

bool IsSwitchedOn(const Obj& object) { return object.input() && (object.visible() || object.node()->gate); }

// A switched-off object hides its whole branch. An invisible gate with input can be found itself,
// but what lies beneath it is not searched.
void Collect(const Obj& parent, bool (*wanted)(const Obj&), std::vector<Obj>& found) {
  for (const Obj& child : parent.children()) {
    if (!IsSwitchedOn(child)) continue;
    if (wanted(child)) found.push_back(child);
    if (child.visible()) Collect(child, wanted, found);
  }
}

std::vector<Obj> LiveObjects(const Obj& tree, bool (*wanted)(const Obj&)) {
  std::vector<Obj> found;
  if (tree.Exists()) Collect(tree, wanted, found);
  return found;
}

}  // namespace

// The topmost layer wins: an item's close-up, then the current zone, then the room.
std::string PlaceOnScreen(Player& player) {
  Level& level = player.level();
  if (std::string close_up = level.ui().GetCurrentInv(); !close_up.empty()) return close_up;
  return level.navigation().IsInSubRoom() ? level.navigation().GetCurrentSubRoom() : level.room().shown();
}

// There are three answers: nothing when the place is missing or has no screens, an empty string
// when it has screens but none is fully up, and otherwise the name of the first that is. One still
// fading in, at 0.5 say, does not count.
std::optional<std::string> ScreenUp(Player& player, std::string_view place) {
  const Obj tree = player.obj(place);
  if (!tree.Exists()) return std::nullopt;
  std::optional<std::string> up;
  for (const Obj& screen : tree.children()) {
    if (screen.name().find("_screen_") == std::string::npos) continue;
    if (screen.visible() && screen.alp() >= 1) return screen.name();
    up.emplace();
  }
  return up;
}

const std::string& PlaceOf(const common_impl::HintRecord& record) {
  if (!record.subzz.empty()) return record.subzz;
  return record.zz.empty() || record.zz.find("slider") != std::string::npos ? record.room : record.zz;
}

std::set<std::string> DoneFlags(Player& player) {
  std::set<std::string> done;
  for (const auto& [flag, entry] : player.read_state().current_slot().flags) {
    // The tutorial flag is left out, so that two games differing in it alone count as equally far.
    if (entry.done && flag != "see_tutorial") done.insert(flag);
  }
  for (const auto& [fragment, taken] : player.read_state().collectibles2.done) {
    if (taken) done.insert(fragment);
  }
  return done;
}

bool Holds(Player& player, std::string_view item) {
  return std::ranges::count(player.level().ui().InventoryItems(), item) > 0;
}

// The place itself is not tested. For an object outside it the climb goes on to the root, and each
// link on the way must be switched on.
bool IsLive(const Obj& object, const Obj& place) {
  if (!object.Exists()) return false;
  for (Obj link = object; link.Exists() && link != place; link = link.parent()) {
    if (!IsSwitchedOn(link)) return false;
  }
  return true;
}

std::vector<Obj> Controls(const Obj& tree) { return LiveObjects(tree, IsControl); }

std::vector<Obj> DropPlaces(const Obj& tree) {
  return LiveObjects(tree, [](const Obj& object) {
    return object.name().starts_with("obj_") && object.name().find("_use") != std::string::npos &&
           object.node()->Shape();
  });
}

// A spot may be a mere mark beneath the thing to press. Then the control found at its centre is
// named instead, provided it belongs to the place on screen; failing that, the spot's own name
// comes back and the press may fail.
std::string ControlAt(Player& player, const std::string& spot) {
  const Obj object = player.obj(spot);
  if (!object.Exists() || spot.starts_with("inv_") || (IsControl(object) && player.CanReach(spot))) return spot;
  const Obj hit = player.platform().pointer().ObjectAt(CentreOf(object));
  const bool in_place = hit.Exists() && hit.node()->IsWithin(player.obj(PlaceOnScreen(player)).node());
  return in_place && IsControl(hit) ? hit.name() : spot;
}

bool IsControl(const Obj& object) {
  return object.Exists() && (object.drag() || object.handler(Trigger::Press) || object.handler(Trigger::Release));
}

bool IsGate(const Obj& object) { return object.node()->gate; }

bool IsCollectible(const Obj& object) {
  return object.name().find("_collect_") != std::string::npos || object.name().ends_with("_get_morph");
}

std::vector<std::string> Without(const std::set<std::string>& these, const std::set<std::string>& those) {
  std::vector<std::string> rest;
  // Both sets are sorted, as the algorithm requires: a, b, c without b, d leaves a, c.
  std::ranges::set_difference(these, those, std::back_inserter(rest));
  return rest;
}

}  // namespace playtest
