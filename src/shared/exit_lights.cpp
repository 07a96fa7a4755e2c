/*
 * Makes the highlights of the listed ways out pulse while those ways are open. LIST_GATES gives
 * the gates and their state at the start, and switched_ holds the state reached since. GrmLightOn
 * applies that state when a location is entered; the two event methods change it through Switch,
 * even for a highlight whose object is not in the scene. HideWayMarks and ShowWayMarks are a
 * separate pair: they work on the visibility of the gates themselves and share unmarked_.
 */
#include "shared/exit_lights.h"

#include <algorithm>
#include <utility>

#include "platform/random.h"

namespace common_impl {
namespace {

// One way out of a location. The views point at string literals, which live as long as the
// program.
struct Exit {
  std::string_view location;
  std::string_view gate;
  // Counts only until the highlight has an entry in switched_, which decides from then on.
  bool open_at_start;

  // Builds both the key in switched_ and the name of the object that pulses: "grm_hill_yard" gives
  // "grm_hill_yard_focus".
  std::string highlight() const { return Join(gate, "_focus"); }
};

// A location has a row for each of its listed ways, three for rm_hallway, so the lookups by
// location go on through the whole table instead of stopping at the first match. A gate without a
// row does not pulse, keeps its hover and is passed over by HideWayMarks.
constexpr Exit LIST_GATES[] = {
    // Chapter 1.
    {"ho_glovecompartment", "grm_glovecompartment_hill", true},
    {"ho_mystery", "grm_mystery_study", true},
    {"ho_narrative", "grm_narrative_study", true},
    {"ho_starroom", "grm_starroom_entrancehall", true},
    {"mg_doors", "grm_doors_entrancehall", true},
    {"mg_entrance", "grm_entrance_hill", true},
    {"mg_studies", "grm_studies_centralhall", true},
    {"rm_backyards", "grm_backyards_centralhall", true},
    {"rm_backyards", "grm_backyards_tower", false},
    {"rm_centralhall", "grm_centralhall_entrancehall", true},
    {"rm_centralhall", "grm_centralhall_study", false},
    {"rm_centralhall", "grm_centralhall_backyards", false},
    {"rm_entrancehall", "grm_entrancehall_yard", true},
    {"rm_entrancehall", "grm_entrancehall_centralhall", false},
    {"rm_hill", "grm_hill_yard", false},
    {"rm_starroom_solar", "grm_starroom_solar_entrancehall", true},
    {"rm_study", "grm_study_centralhall", true},
    {"rm_tower", "grm_tower_backyards", false},
    {"rm_yard", "grm_yard_hill", true},
    {"rm_yard", "grm_yard_entrancehall", false},
    // Chapter 2.
    {"ho_drawer", "grm_drawer_psychologiststudy_2", true},
    {"ho_garage", "grm_garage_outskirtshouse", true},
    {"ho_refridgerating", "grm_refridgerating_kitchen", true},
    {"ho_vase", "grm_vase_psychologiststudy_2", true},
    {"mg_bomb", "grm_bomb_psychologiststudy_2", false},
    {"mg_wall", "grm_wall_nursery", true},
    {"rm_hallway", "grm_hallway_outskirtshouse", true},
    {"rm_hallway", "grm_hallway_nursery", false},
    {"rm_hallway", "grm_hallway_kitchen", false},
    {"rm_kitchen", "grm_kitchen_hallway", true},
    {"rm_nursery", "grm_nursery_hallway", true},
    {"rm_outskirtshouse", "grm_outskirtshouse_hallway", false},
    {"rm_parking", "grm_parking_psychologiststudy_2", true},
    {"rm_psychologiststudy_2", "grm_psychologiststudy_2_parking", false},
    // Chapter 3.
    {"ho_body", "grm_body_yard_3", true},
    {"ho_posters", "grm_posters_samplesstorage", true},
    {"ho_warehouses", "grm_warehouses_warehouse", true},
    {"mg_catalogues", "grm_catalogues_secondfloor_3", true},
    {"mg_safes", "grm_safes_basement", true},
    {"mg_stealth", "grm_stealth_infrontoflaboratory", true},
    {"rm_basement", "grm_basement_secondfloor_3", true},
    {"rm_infrontoflaboratory", "grm_infrontoflaboratory_yard_3", false},
    {"rm_mainlaboratory", "grm_mainlaboratory_secondfloor_3", true},
    {"rm_samplesstorage", "grm_samplesstorage_secondfloor_3", true},
    {"rm_secondfloor_3", "grm_secondfloor_3_yard_3", true},
    {"rm_secondfloor_3", "grm_secondfloor_3_samplesstorage", false},
    {"rm_secondfloor_3", "grm_secondfloor_3_basement", false},
    {"rm_secondfloor_3", "grm_secondfloor_3_mainlaboratory", false},
    {"rm_warehouse", "grm_warehouse_yard_3", true},
    {"rm_yard_3", "grm_yard_3_warehouse", false},
    {"rm_yard_3", "grm_yard_3_secondfloor_3", false},
    // The bonus chapter.
    {"ho_blazon", "grm_blazon_planetarium", true},
    {"ho_commercial", "grm_commercial_yard_4", true},
    {"ho_evidence_4", "grm_evidence_4_psychologiststudy_4", true},
    {"ho_microscopic", "grm_microscopic_researchcenter", true},
    {"mg_bus_4", "grm_bus_4_hill_4", true},
    {"mg_cupboard", "grm_cupboard_scientiststudy_4", true},
    {"mg_telescope", "grm_telescope_centralhall_4", true},
    {"rm_centralhall_4", "grm_centralhall_4_entrancehall_4", true},
    {"rm_centralhall_4", "grm_centralhall_4_researchcenter", false},
    {"rm_entrancehall_4", "grm_entrancehall_4_yard_4", true},
    {"rm_entrancehall_4", "grm_entrancehall_4_planetarium", false},
    {"rm_entrancehall_4", "grm_entrancehall_4_centralhall_4", false},
    {"rm_hallofmindpower", "grm_hallofmindpower_researchcenter", true},
    {"rm_hill_4", "grm_hill_4_yard_4", false},
    {"rm_planetarium", "grm_planetarium_entrancehall_4", true},
    {"rm_psychologiststudy_4", "grm_psychologiststudy_4_hill_4", false},
    {"rm_researchcenter", "grm_researchcenter_centralhall_4", true},
    {"rm_researchcenter", "grm_researchcenter_hallofmindpower", false},
    {"rm_researchcenter", "grm_researchcenter_scientiststudy_4", false},
    {"rm_scientiststudy_4", "grm_scientiststudy_4_researchcenter", true},
    {"rm_yard_4", "grm_yard_4_hill_4", true},
    {"rm_yard_4", "grm_yard_4_entrancehall_4", false},
};

constexpr double FADE_OUT = 0.1;

}  // namespace

void ExitLights::GrmLightOn(std::string_view location) {
  for (const Exit& exit : LIST_GATES) {
    if (exit.location != location) continue;
    const std::string highlight = exit.highlight();
    // try_emplace stores the starting state only if the highlight has no entry yet, so an earlier
    // event wins: grm_hill_yard starts closed, but if GrmEventLightOn has already come for its
    // highlight, entering rm_hill finds true here and starts the pulse.
    const bool on = switched_.try_emplace(highlight, exit.open_at_start).first->second;
    if (on && scene().Exists(highlight)) Pulse(obj(highlight).SetShown(true));
    // Happens for closed ways too, as it does not depend on the state above.
    if (scene().Exists(exit.gate)) obj(exit.gate).OnHover({}, {});
  }
}

void ExitLights::GrmEventLightOn(std::string_view highlight) {
  if (Switch(highlight, true)) Pulse(obj(highlight));
}

void ExitLights::GrmEventLightOff(std::string_view highlight) {
  if (Switch(highlight, false)) obj(highlight).FadeTo(0, FADE_OUT);
}

void ExitLights::HideWayMarks(std::string_view location) {
  for (const Exit& exit : LIST_GATES) {
    if (exit.location != location || !scene().Exists(exit.gate)) continue;
    const Obj gate = obj(exit.gate);
    // Only gates that are visible now go on the list, so ShowWayMarks does not reveal one that was
    // hidden before. For the same reason a second call in a row adds no duplicates.
    if (!gate.visible()) continue;  // the harder difficulties hide some
    unmarked_.push_back(gate);
    gate.SetVisible(false);
  }
}

// Empties the list while restoring, so another call does nothing until HideWayMarks has run again.
void ExitLights::ShowWayMarks() {
  for (const Obj& gate : std::exchange(unmarked_, {})) gate.SetVisible(true);
}

// True when there is such a highlight to animate.
bool ExitLights::Switch(std::string_view highlight, bool on) {
  // Unlisted highlights are turned away before anything is stored, so switched_ holds listed names
  // only.
  if (std::ranges::count(LIST_GATES, highlight, &Exit::highlight) == 0) return false;
  // Stored before the scene is asked: a highlight that is not there keeps its new state for the
  // next GrmLightOn, while the false result stops the callers from animating a missing object.
  switched_[std::string(highlight)] = on;
  return scene().Exists(highlight);
}

void ExitLights::Pulse(const Obj& highlight) {
  const double beat = platform().random().Real(1.5, 2.5);  // so that neighbours drift apart
  // With a beat of 2 the highlight rises until 1, stays lit until 2, fades until 3 and is dark
  // until 3.6. It starts and ends at 0, so the loop begins again without a jump.
  highlight.AnimateLooped(Prop::Alp, {{0, 0}, {beat / 2, 1}, {beat, 1}, {1.5 * beat, 0}, {1.8 * beat, 0}});
}

}  // namespace common_impl
