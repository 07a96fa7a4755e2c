/*
 * Turns the pointer's movement around a ring's centre into turns of the Orrery board and draws the
 * result. StartDrag() notes the pointer's bearing, each Drag() applies the change since the last
 * one, and Drop() stores the board and tests for a win. Skipping bypasses the board and only
 * animates the pictures home before winning.
 */
#include "levels/level1/rm_entrancehall/planetary.h"

#include <cmath>
#include <utility>

#include "platform/pointer_input.h"

namespace level1 {

using namespace kit;

namespace {

// In radians, about 0.3 degrees: smaller steps still turn the ring, but silently.
constexpr double AUDIBLE_TURN = 0.005;
constexpr double RATCHET_BURST = 0.2;
constexpr double SKIP_TIME = 0.6;

// Object names count from 1 and rings from 0, so Ring(0) ends in "_1".
std::string Ring(int ring) { return Join("obj_solarsystem_mmg_planet_", ring + 1); }
std::string Handle(int ring) { return Join("obj_solarsystem_mmg_planet_drag_", ring + 1); }
std::string RatchetSound(int ring) { return Join("common/audio/level1/aud_ratchet_", ring + 1); }

}  // namespace

Planetary::Planetary(Level& level, Script won)
    : Puzzle(level, {.name = "planetary", .playable = {"use_jupiter", "use_uranus"}}), won_(std::move(won)) {}

void Planetary::Build() {
  for (int ring = 0; ring < Orrery::RINGS; ++ring) {
    for (const char* suffix : {"", "_spin"}) {
      const std::string picture = Join("spr_solarsystem_mmg_planet_", ring + 1, suffix);
      obj(picture).OnPress([this, ring] { StartDrag(ring); });
      place().BindHover(picture, platform::Cursor::Hand);
    }
    obj(Handle(ring)).On(Trigger::DragStep, [this, ring] { Drag(ring); }).On(Trigger::Drop, [this, ring] {
      Drop(ring);
    });
  }
}

// The tap setting belongs to the shared pointer, so PreClose() has to put it back.
void Planetary::PreOpen() {
  platform().pointer().SetDragOnTap(false);
  open_ = true;
}

// The back key can close the zone in the middle of a turn.
void Planetary::PreClose() {
  platform().pointer().StopDrag();
  platform().pointer().SetDragOnTap(true);
  open_ = false;
}

void Planetary::Draw() {
  for (int ring = 0; ring < Orrery::RINGS; ++ring) obj(Ring(ring)).SetAng(board_.state[ring]);
}

// Zero straight below the ring's centre, and growing counter-clockwise as the ring's angle does.
double Planetary::PointerBearing(int ring) const {
  // With x passed first, an offset of (0, 10) gives 0 and (10, 0) gives a quarter turn.
  const Vec2 offset = platform().pointer().zoomed_position() - platform::FIELD_CENTRE - obj(Ring(ring)).pos();
  return std::atan2(offset.x, offset.y);
}

void Planetary::StartDrag(int ring) {
  Run({Sound("common/audio/level1/aud_clk_chip")});
  bearing_ = PointerBearing(ring);
  platform().pointer().StartDrag(obj(Handle(ring)));
}

void Planetary::Drag(int ring) {
  const double bearing = PointerBearing(ring);
  // The exchange returns the old bearing and keeps the new one. Straight above the centre the
  // bearing jumps: from 3.13 to -3.13 the turn is -6.26 instead of about +0.02. The two differ by
  // a full turn, so the ring is drawn at the right angle.
  const double turn = bearing - std::exchange(bearing_, bearing);
  if (turn == 0) return;
  if (std::abs(turn) > AUDIBLE_TURN) Ratchet(ring);
  board_.Turn(ring, turn);
  Draw();
}

void Planetary::Drop(int ring) {
  Run({StopSound(RatchetSound(ring), 0)});
  Store();
  // The board accepts rings slightly off home, so they are brought to exactly zero before the win.
  // A drop after closing stores but cannot win.
  if (open_ && board_.Solved()) TurnHome(FADE, [this] { Win(); });
}

void Planetary::Ratchet(int ring) {
  // One flag serves all rings, so calls during a burst are ignored instead of restarting the sound
  // at each drag step.
  if (std::exchange(ratcheting_, true)) return;
  const Step stop = StopSound(RatchetSound(ring), 0);
  Run({stop, Sound(RatchetSound(ring)), Wait("tmr_planets", RATCHET_BURST), stop}, [this] { ratcheting_ = false; });
}

void Planetary::Skip() {
  // The second turn goes from zero to zero: it only holds the finished picture for FADE.
  TurnHome(SKIP_TIME, [this] { TurnHome(FADE, [this] { Win(); }); });
}

void Planetary::TurnHome(double seconds, Callback on_end) {
  Script turns;
  for (int ring = 0; ring < Orrery::RINGS; ++ring) {
    // Runs straight down to zero, not the shorter way round: a ring at 6 radians turns back almost
    // a full circle.
    turns.push_back(Animate(Ring(ring), Prop::Ang, {{0, obj(Ring(ring)).ang()}, {seconds, 0}}));
  }
  RunLocked({Together(std::move(turns))}, std::move(on_end));
}

}  // namespace level1
