/*
 * Declares a puzzle in which pressing a waypoint marker starts a walk along a numbered route while
 * a timer keeps testing the searchlights. Both outcomes end in StandAt, which records the waypoint
 * reached or, after a catch, the start.
 */
#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level3/mg_stealth/rules.h"

namespace level3 {

// The walk from the forecourt to the yard. The searchlights catch the walker only between two waypoints.
class Stealth final : public kit::Puzzle<StealthBoard> {
 public:
  static constexpr int LIGHTS = 5;
  // The time for one footprint: a trail of six takes 3, and the closing fade comes on top.
  static constexpr double STEP_TIME = 0.5;

  Stealth(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  StealthBoard Fresh() override;
  void Skip() override { SlipIn(); }
  void Won() override;

  void SpinAll();
  void Spin(int light);
  void Preview(int waypoint, bool on);
  void Walk(int waypoint);
  kit::Script Steps(int route) const;
  // Sets its own timer again while no beam touches the walker; a hit goes to Defeat and leaves the
  // timer unset.
  bool TestBeams();
  void Defeat(int light);
  void StandAt(int waypoint);
  void SlipIn();

  Obj Walker() const { return obj("spr_stealth_footprints"); }
  Obj Marker(int waypoint) const { return obj(Join("spr_stealth_backlight_", waypoint)); }
  Obj Trail(int route) const { return obj(Join("obj_stealth_footprints_", route)); }
  Obj Searchlight(int light) const { return obj(Join("spr_stealth_searchlight_", light)); }
};

}  // namespace level3
