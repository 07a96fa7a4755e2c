#include "levels/level3/mg_stealth/stealth.h"

#include "platform/random.h"
#include "shared/glow.h"

namespace level3 {
namespace {

using namespace kit;
using Board = StealthBoard;
using platform::PI;

constexpr std::string_view FOOTSTEPS = "common/audio/level3/aud_player_walk";
constexpr int FAST_LIGHT = 5;
constexpr double FAST_PERIOD = 2.8;
constexpr double BEAM_TEST_INTERVAL = 0.2;
constexpr double ALARM_DELAY = 0.1;

}  // namespace

Stealth::Stealth(Level& level, Ending ending)
    : Puzzle(level, {.name = "stealth", .ending = ending, .chapter = "level3", .exit_room = "rm_yard_3"}) {}

void Stealth::Build() {
  for (int waypoint = Board::START; waypoint <= Board::GOAL; ++waypoint) {
    Marker(waypoint)
        .OnPress([=, this] { Walk(waypoint); })
        .OnHover([=, this] { Preview(waypoint, true); }, [=, this] { Preview(waypoint, false); });
  }
  SpinAll();
}

void Stealth::Draw() {
  const bool at_start = board_.state == Board::START;
  for (int waypoint = Board::START; waypoint <= Board::GOAL; ++waypoint) {
    const bool here = waypoint == board_.state;
    Marker(waypoint)
        .StopAnimation(Prop::Alp)
        .SetAlp(here && !at_start ? 1 : 0)
        .SetInput(board_.RouteTo(waypoint) != Board::NO_ROUTE);
    // The lit ring where she stands shows her on it; the one under the pointer only where she would go.
    obj(Join("spr_stealth_backlight_", waypoint, "_here")).SetAlp(here ? 1 : 0);
    obj(Join("spr_stealth_backlight_", waypoint, "_onward")).SetAlp(here ? 0 : 1);
  }
  for (int route = 1; route <= Board::ROUTES; ++route) Trail(route).StopAnimation(Prop::Alp).SetAlp(0);
  Walker().SetPos(Marker(board_.state).pos()).SetAng(0).SetAlp(at_start ? 1 : 0);
  obj("anm_stealth_finish").Stop().SetFrame(0).SetAlp(0);
}

// Every new start, the hub's reset included, draws the lights anew.
Board Stealth::Fresh() {
  SpinAll();
  return {};
}

void Stealth::Won() { Run({Sound("common/audio/aud_mg_win")}); }

void Stealth::SpinAll() {
  for (int light = 1; light <= LIGHTS; ++light) Spin(light);
}

void Stealth::Spin(int light) {
  platform::Random& random = platform().random();
  const double period = light == FAST_LIGHT ? FAST_PERIOD : random.Int(4, 7);
  const double direction = random.Int(0, 1) == 0 ? -1 : 1;
  const double start = random.Int(0, 45) * PI / 180;
  Searchlight(light).AnimateLooped(Prop::Ang, {{0, start * direction}, {period, (start + 2 * PI) * direction}});
  obj(Join("spr_stealth_searchlight_", light, "_way_rising")).SetAlp(direction > 0 ? 1 : 0);
  obj(Join("spr_stealth_searchlight_", light, "_way_falling")).SetAlp(direction > 0 ? 0 : 1);
}

// The cursor is shaped in every difficulty mode.
void Stealth::Preview(int waypoint, bool on) {
  platform().cursors().Set(on ? platform::Cursor::Hand : platform::Cursor::Default);
  const int route = board_.RouteTo(waypoint);
  if (route == Board::NO_ROUTE) return;
  common_impl::FadeGlow(Marker(waypoint), on);
  common_impl::FadeGlow(Trail(route), on);
}

// A catch stops the walker's animations, and with them this script.
void Stealth::Walk(int waypoint) {
  Run({Sound(FOOTSTEPS), Lock()});
  Marker(board_.state).SetAlp(0);
  const int route = board_.RouteTo(waypoint);
  if (!TestBeams()) {
    // In a replay, a walker who is caught before setting out still takes the first step.
    if (is_replay()) Run({Steps(route).front()});
    return;
  }
  Run(Steps(route), [this, waypoint] {
    obj("tmr_stealth_recurtion").Stop();
    Run({StopSound(FOOTSTEPS)});
    StandAt(waypoint);
    if (board_.Solved()) SlipIn();
  });
}

// One for each print of the trail, and the fade at its end.
Script Stealth::Steps(int route) const {
  const Obj walker = Walker();
  const std::vector<Obj> prints = Trail(route).children();
  Script steps;
  for (const Obj& print : prints) {
    steps.push_back(Await([this, walker, print, first = steps.empty()](Callback done) {
      if (is_replay()) Run({Sound(FOOTSTEPS)});
      if (first) walker.SetAng(print.ang()).SetAlp(0).FadeTo(1, FADE);
      walker.AnimateTo(Prop::Ang, print.ang(), STEP_TIME).MoveTo(print.pos(), STEP_TIME, std::move(done));
    }));
  }
  steps.push_back(FadeOut(walker.name()));
  return steps;
}

// Repeats until the walk is over. False when the walker has been caught.
bool Stealth::TestBeams() {
  for (int light = 1; light <= LIGHTS; ++light) {
    if (!obj(Join("spr_stealth_searchlight_backlight_circle_", light)).Overlaps(Walker())) continue;
    Defeat(light);
    return false;
  }
  obj("tmr_stealth_recurtion").StartTimer(BEAM_TEST_INTERVAL, [this] { TestBeams(); });
  return true;
}

void Stealth::Defeat(int light) {
  Walker().StopAnimation(Prop::Alp).StopAnimation(PropXy::Pos).StopAnimation(Prop::Ang);
  Searchlight(light).StopAnimation(Prop::Ang);
  Run({StopSound(FOOTSTEPS), Wait("tmr_stealth_wait", ALARM_DELAY), Sound("common/audio/level3/aud_siren"),
       Animate("spr_stealth_footprints", Prop::Alp, {{0, 1}, {0.3, 0}, {0.6, 1}, {0.9, 0}})},
      [this, light] {
        StandAt(Board::START);
        Spin(light);
      });
}

void Stealth::StandAt(int waypoint) {
  Run({Unlock()});
  board_.state = waypoint;
  Store();
  Draw();
}

void Stealth::SlipIn() {
  if (!is_replay()) Run({Sound(FOOTSTEPS)});
  RunLocked({Show("anm_stealth_finish"), Play("anm_stealth_finish")}, [this] {
    Win();
    Run({StopSound(FOOTSTEPS)});
  });
}

}  // namespace level3
