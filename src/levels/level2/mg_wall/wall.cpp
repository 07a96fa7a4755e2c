/*
 * Runs the three-ring lock on screen over a WallBoard. A press turns one ring under an input lock,
 * then CheckWin applies the move to the board, stores it and looks at the stage. An opened stage
 * leads through ChangeLevel to the next one, and the last leads through CloseLastStage to the win.
 * The board holds the state, and Draw rebuilds the rings, stage pictures and bolts from it.
 */
#include "levels/level2/mg_wall/wall.h"

#include "shared/glow.h"

namespace level2 {
namespace {

using namespace kit;
using Board = WallBoard;

// In twelfths of a turn; a ring of six steps takes every other one.
constexpr double ANGLES[] = {0, 0.52, 1.05, 1.57, 2.1, 2.62, 3.14, 3.66, 4.18, 4.71, 5.23, 5.75, 6.28};
constexpr int LOCK_OPEN = 250;
constexpr double FIRST_SOUND_DELAY = 0.1;

// The step after the last is the full turn.
double Angle(int ring, int step) { return ANGLES[(step - 1) * (std::size(ANGLES) - 1) / Board::FULL_TURN[ring - 1]]; }

std::string Ring(int ring) { return Join("obj_wall_circle_", ring); }
std::string Bolt(int stage) { return Join("anm_wall_lock_", stage); }
std::string Opening(int stage) { return Join("anm_wall_round_", stage, "_frame_1"); }
std::string Closing(int stage) { return Join("anm_wall_round_", stage, "_frame_2"); }
std::string Light(int stage) { return Join("spr_wall_round_", stage, "_light"); }

Step OpenStage(int stage) {
  return InOrder({Show(Opening(stage)), Meanwhile({FadeIn(Light(stage))}), Play(Opening(stage))});
}

Step CloseStage(int stage) {
  return InOrder({Show(Closing(stage)), Sound("common/audio/level2/aud_slide_metal3"),
                  Meanwhile({FadeOut(Light(stage))}), Play(Closing(stage))});
}

}  // namespace

Wall::Wall(Level& level, Ending ending)
    : Puzzle(level, {.name = "wall",
                     .ending = ending,
                     .chapter = "level2",
                     .exit_room = "rm_nursery",
                     .reopens_zone = true,
                     .music = false}) {}

void Wall::Build() {
  for (int ring = 1; ring <= Board::RINGS; ++ring) {
    const auto hover = [this, ring](bool over) {
      if (over) Run({Sound("common/audio/level2/aud_light_disk")});
      common_impl::HoverGlow(platform().cursors(), obj(Join("spr_wall_circle_", ring, "_light")), over);
    };
    obj(Join("spr_wall_circle_", ring))
        .OnPress([this, ring] { Turn(ring); })
        .OnHover([hover] { hover(true); }, [hover] { hover(false); });
  }
}

void Wall::Draw() {
  for (int ring = 1; ring <= Board::RINGS; ++ring) obj(Ring(ring)).SetAng(Angle(ring, board_.StepOf(ring)));
  HideStages();
  Run({Show(Closing(board_.level), Light(board_.level))});
  for (int stage = 1; stage <= Board::STAGES; ++stage) {
    // Stop() ends a bolt animation that CheckWin may have started, before the frame is fixed. At
    // level 2, bolt 1 stands open and bolts 2 and 3 are at frame 0.
    obj(Bolt(stage)).Stop().SetFrame(stage < board_.level ? LOCK_OPEN : 0);
  }
}

void Wall::HideStages() const {
  for (int stage = 1; stage <= Board::STAGES; ++stage) {
    Run({Hide(Opening(stage), Closing(stage), Light(stage)), Frame(Opening(stage), 0), Frame(Closing(stage), 0)});
  }
}

void Wall::PreOpen() {
  // The intro below always opens stage 1, so it must not run over a board that is under way or
  // won.
  if (entry().start || IsWon()) return;
  HideStages();
  ChangeLevel({Meanwhile({Wait("tmr_wall_forring", FIRST_SOUND_DELAY),
                          When(place().stage().IsShown(), {Sound("common/audio/level2/aud_slide_metal1")})}),
               OpenStage(1)});
}

void Wall::Won() { Run({Sound("common/audio/aud_mg_win")}); }

void Wall::Turn(int ring) {
  const int step = board_.StepOf(ring);
  // The target is step + 1 without wrapping, so the ring keeps turning forward. Ring 1 on step 6
  // goes from 5.23 to 6.28, not back to 0. The board still holds the old step until CheckWin runs.
  RunLocked({Sound("common/audio/level2/aud_slide_metal2"),
             Animate(Ring(ring), Prop::Ang, {{0, Angle(ring, step)}, {FADE, Angle(ring, step + 1)}})},
            [this, ring] { CheckWin(ring); });
}

void Wall::CheckWin(int ring) {
  // Read before board_.Turn(), which moves level on when the lock opens; the bolt and the closing
  // pictures belong to the stage just finished.
  const int stage = board_.level;
  const bool opened = board_.Turn(ring);
  // Puts a ring that came full circle back at angle 0, which looks the same as 6.28, so the next
  // turn starts from the board's own step.
  obj(Ring(ring)).SetAng(Angle(ring, board_.StepOf(ring)));
  Store();
  if (!opened) return;
  obj(Bolt(stage)).Play();
  if (board_.Solved()) return CloseLastStage();
  ChangeLevel({CloseStage(stage), Sound("common/audio/level2/aud_slide_metal1"), OpenStage(stage + 1)});
}

void Wall::ChangeLevel(Script change) {
  RunLocked({Sound("common/audio/level3/aud_mg_elevator_win1"), InOrder(std::move(change))}, [this] { Draw(); });
}

void Wall::CloseLastStage() {
  HideStages();
  // Also the path of Skip(), so it plays the last stage's closing whatever level the board has
  // reached.
  RunLocked({CloseStage(Board::STAGES)}, [this] { Win(); });
}

}  // namespace level2
