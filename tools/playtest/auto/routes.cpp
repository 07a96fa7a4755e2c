/*
 * Keeps a map of the ways between places and walks it. The constructor fills it from the hint
 * records, and Press adds or corrects ways as they are walked. WaysFrom lists the ways out of one
 * place, FirstSteps searches over them breadth first, and Reachable and GoTo both build on that
 * search. GoTo searches anew after each step and notes ways that led elsewhere in failed_, which
 * later searches avoid until ForgetFailures is called.
 */
#include "playtest/auto/routes.h"

#include <deque>

#include "levels/common/hints.h"
#include "playtest/auto/survey.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace playtest {

Routes::Routes(Pilot& pilot) : pilot_(pilot) {
  for (const auto& [flag, record] : pilot.player().logic().hints().records()) {
    if (record.room == common_impl::IN_CLOSE_UP) {
      close_ups_[record.zz_gate] = record.zz;
      continue;
    }
    if (!record.zz_gate.empty()) leads_to_[record.room][record.zz_gate] = record.zz;
    if (!record.subzz_gate.empty()) leads_to_[record.zz][record.subzz_gate] = record.subzz;
    if (record.zz.starts_with("zz_")) lies_over_[record.zz] = record.room;
    if (!record.subzz.empty()) lies_over_[record.subzz] = record.zz;
  }
}

// The answer tells whether the click could be made, not whether it led anywhere. Ways are learnt
// by comparing the place on screen before and after.
bool Routes::Press(const std::string& object) {
  Player& player = pilot_.player();
  const std::string from = PlaceOnScreen(player);
  const int progress = pilot_.progress();
  if (!pilot_.Click(object)) return false;
  if (pilot_.ChapterIsOver()) return true;

  // Where the story has taken over, the press may lead elsewhere next time.
  const std::string to = PlaceOnScreen(player);
  if (pilot_.progress() == progress) pressed_.insert(object);
  if (to == from) return true;
  if (IsCloseUp(to)) {
    if (object.starts_with("inv_")) close_ups_[object] = to;
    return true;
  }
  pressed_.insert(object);
  leads_to_[from][object] = to;
  // The story may have brought about this change of place. Without the opn_ flag of the new place
  // the object stays unknown to Knows, so that it is tried again, though the way itself is kept.
  if (pilot_.progress() != progress && !player.level().progress().IsEventDone("opn_" + GetObjectName(to))) {
    pressed_.erase(object);
  }
  return true;
}

std::vector<Routes::Way> Routes::WaysFrom(const std::string& place) {
  Player& player = pilot_.player();
  Level& level = player.level();
  std::vector<Way> ways;
  if (IsCloseUp(place)) return {{Way::By::Leaving, "", level.room().shown()}};

  for (const auto& [object, to] : leads_to_[place]) {
    if (IsLive(player.obj(object), player.obj(place))) ways.push_back({Way::By::Press, object, to});
  }
  // The zones open right now overrule the records: with zz_a and zz_b open, leaving zz_b leads to
  // zz_a, and with zz_a alone it leads to the room.
  if (const auto& zones = level.navigation().list_zz(); !zones.empty() && place == zones.back()) {
    lies_over_[place] = zones.size() > 1 ? zones[zones.size() - 2] : level.room().shown();
  }
  if (lies_over_.contains(place)) ways.push_back({Way::By::Leaving, "", lies_over_[place]});
  if (!place.starts_with("rm_")) return ways;

  for (const std::string& item : level.ui().InventoryItems()) {
    if (close_ups_.contains(item)) ways.push_back({Way::By::Press, item, close_ups_[item]});
  }
  for (const std::string& room : level.chapter().room_names()) {
    if (room != place && room.starts_with("rm_") && level.progress().IsEventDone("opn_" + GetObjectName(room))) {
      ways.push_back({Way::By::Map, "", room});
    }
  }
  return ways;
}

// Breadth first. Unless the map is in favour, it is for where no walk is known.
std::map<std::string, Routes::Way> Routes::FirstSteps() {
  // A place inherits the first step of the place it was found from: if the start leads to zz_a and
  // that to zz_b, the entry for zz_b is the press that opens zz_a. The start has an empty way.
  // Unless likes_map_ is set, map ways wait in by_map until the walks run out.
  const std::string start = PlaceOnScreen(pilot_.player());
  std::map<std::string, Way> first{{start, {}}};
  std::deque<std::string> open{start};
  std::deque<std::pair<std::string, Way>> by_map;
  const auto reach = [&](const std::string& from, const Way& way) {
    if (first.try_emplace(way.to, from == start ? way : first.at(from)).second) open.push_back(way.to);
  };
  while (!open.empty() || !by_map.empty()) {
    if (open.empty()) {
      reach(by_map.front().first, by_map.front().second);
      by_map.pop_front();
      continue;
    }
    const std::string from = open.front();
    open.pop_front();
    for (const Way& way : WaysFrom(from)) {
      // A failed map trip is keyed without its starting place, so that room is barred from the map
      // wherever the search stands.
      if (failed_.contains(Key(way.by == Way::By::Map ? "" : from, way))) continue;
      if (way.by == Way::By::Map && !likes_map_) {
        by_map.emplace_back(from, way);
      } else {
        reach(from, way);
      }
    }
  }
  return first;
}

std::set<std::string> Routes::Reachable() {
  std::set<std::string> places;
  for (const auto& [place, way] : FirstSteps()) places.insert(place);
  return places;
}

bool Routes::GoTo(const std::string& place) {
  constexpr int LONGEST_WAY = 40;
  // Drawn once for the whole trip, so that its steps do not waver between map and walk. A trip
  // that makes progress on the way ends with false, even at its goal.
  likes_map_ = pilot_.OneIn(2);
  const int progress = pilot_.progress();
  for (int step = 0; step < LONGEST_WAY && pilot_.progress() == progress && !pilot_.ChapterIsOver(); ++step) {
    const std::string from = PlaceOnScreen(pilot_.player());
    if (from == place) return true;
    const auto steps = FirstSteps();
    if (!steps.contains(place)) return false;
    const Way& way = steps.at(place);
    if (way.by == Way::By::Press) Press(way.object);
    if (way.by == Way::By::Leaving) pilot_.LeavePlace();
    if (way.by == Way::By::Map) pilot_.TravelByMap(way.to);
    if (PlaceOnScreen(pilot_.player()) != way.to) failed_.insert(Key(way.by == Way::By::Map ? "" : from, way));
  }
  return false;
}

}  // namespace playtest
