/*
 * Lets the player turn a globe, drag a slider along an arc and prick out the star under its pin.
 * GlobeBoard decides what a move does; the code here plays the animation, changes the board and
 * stores it. Turning and pricking run locked and touch the board only when the animation is over,
 * while dropping the slider changes it at once. Draw sets the pictures back to match the board,
 * and the last star leads through OpenGlobe to Win.
 */
#include "levels/level1/rm_study/globe_puzzle.h"
#include "interface/counter_badge.h"
#include "levels/common/hints.h"
#include "shared/interface/interface.h"

namespace level1 {

using namespace kit;

namespace {

constexpr double BADGE_X = -270;  // clear of the slider
constexpr double BADGE_Y = -250;
// The pin's y through one prick: up from -8 to -27, down to 50, then back to -8 in PinReturns.
constexpr double PIN_REST = -8;
constexpr double PIN_RAISED = -27;
constexpr double PIN_PRICKED = 50;
constexpr int OPEN_FRAME = 30;

std::string SidePicture(int side) { return Join("obj_starglobe_mmg_globe_", side); }
std::string TurnVideo(int side) { return Join("vid_starglobe_phase_", side); }
std::string StarVideo(int side, int star) { return Join("vid_starglobe_phase_", side, "_star_", star); }
// The opening videos are numbered by the side before the one in view. With side 1 showing,
// PreviousSide gives 4 and the name is vid_starglobe_phase_4_open.
std::string OpenVideo(const GlobeBoard& board) { return Join("vid_starglobe_phase_", board.PreviousSide(), "_open"); }

void PutOnArc(const Obj& object, double x) {
  const ArcPose pose = PoseOnArc(x);
  object.SetPos({pose.x, pose.y}).SetAng(pose.ang);
}

// Starts where Prick leaves the pin. A hit and a miss both have to run it, or the pin would stay
// down.
Step PinReturns() {
  return Animate("spr_starglobe_mmg_slider_pin", Prop::PosY, {{0, PIN_PRICKED}, {FADE, PIN_REST, Ease::InOut}});
}

}  // namespace

GlobePuzzle::GlobePuzzle(Level& level) : Puzzle(level, {.name = "globe", .playable = "use_globeelement"}) {}

void GlobePuzzle::Build() {
  common_impl::HintRecord hint = place().way();
  hint.type = common_impl::HintType::Win;
  hints().Add("win_globe", hint);

  obj("obj_starglobe_mmg_click_globe").OnPress([this] { Turn(); });
  obj("obj_starglobe_mmg_element_clk").OnPress([this] { Prick(); });
  obj("obj_starglobe_mmg_element_drag")
      .On(Trigger::DragStart,
          [this](const Obj& handle) {
            // Taken anew for each drag, so that the first step is compared with where this drag
            // began and not with the end of the last one.
            drag_x_ = handle.pos().x;
            Run({Sound("common/audio/level1/aud_drag_start")});
          })
      .On(Trigger::DragStep, [this] { DragSlider(); })
      .On(Trigger::Drop, [this] { DropSlider(); });
  for (const char* object :
       {"obj_starglobe_mmg_click_globe", "obj_starglobe_mmg_element_clk", "obj_starglobe_mmg_element_drag"}) {
    place().BindHover(object, platform::Cursor::Hand);
  }

  // Poses the open globe without playing the video. The stored board is read when the step runs,
  // not during Build, and tells which video to show; with nothing stored, the default board's side
  // 1 is used.
  const Step stands_open = Call(
      [this] { obj(OpenVideo(entry().Load<GlobeBoard>().value_or(GlobeBoard{}))).SetAlp(1).SetFrame(OPEN_FRAME); });
  place().Add(Consequence{.flag = "win_globe", .in_zone = {stands_open}});
}

// Rewinds the videos as well as setting what is visible, so that the next turn starts from their
// first frame. Stars count from 1 and `removed` from 0, hence the `star - 1`.
void GlobePuzzle::Draw() {
  for (int side = 1; side <= GlobeBoard::SIDES; ++side) {
    obj(SidePicture(side)).SetAlp(side == board_.side ? 1 : 0);
    obj(TurnVideo(side)).Stop().SetFrame(0);
    for (const int star : GlobeBoard::StarsOn(side)) {
      obj(StarVideo(side, star)).Stop().SetFrame(0).SetAlp(board_.removed[star - 1] ? 0 : 1);
    }
  }
  PutOnArc(obj("spr_starglobe_mmg_slider"), board_.slider_x);
  PutOnArc(obj("obj_starglobe_mmg_element_drag"), board_.slider_x);
}

void GlobePuzzle::ShowCounter() { ui().Find<CounterBadge>()->Show(BADGE_Y, board_.StarsLeft(), BADGE_X); }

void GlobePuzzle::PreOpen() {
  if (IsOpenToPlay()) ShowCounter();
}

void GlobePuzzle::PreClose() {
  if (IsOpenToPlay()) ui().Find<CounterBadge>()->Hide();
}

void GlobePuzzle::Won() { ui().Find<CounterBadge>()->Hide(); }

// The badge is set after Restart, since it takes its number from the board.
void GlobePuzzle::Reset() {
  Restart();
  ui().Find<CounterBadge>()->SetValue(board_.StarsLeft());
}

void GlobePuzzle::Turn() {
  // The stars' videos are started on their own and run beside the globe's, which is the one the
  // locked script plays. The board turns in the callback, so until then the names are still those
  // of the side that is leaving.
  for (const int star : GlobeBoard::StarsOn(board_.side)) obj(StarVideo(board_.side, star)).Play();
  RunLocked({Sound("common/audio/level1/aud_turn_globe"), Play(TurnVideo(board_.side))}, [this] {
    board_.Turn();
    Store();
    Draw();
  });
}

// The unseen handle follows the pointer, and the slider keeps to the arc.
void GlobePuzzle::DragSlider() {
  const double x = obj("obj_starglobe_mmg_element_drag").pos().x;
  PutOnArc(obj("spr_starglobe_mmg_slider"), x);
  // A step with no sideways movement leaves the arrows as they are.
  if (x == drag_x_) return;
  obj("spr_starglobe_mmg_slider_arrow_left").SetAlp(x < drag_x_ ? 1 : 0);
  obj("spr_starglobe_mmg_slider_arrow_right").SetAlp(x > drag_x_ ? 1 : 0);
  drag_x_ = x;
}

void GlobePuzzle::DropSlider() {
  // Read from the slider and not from the handle, whose x may lie past the arc. A handle let go at
  // x 400 leaves the slider at 267, which is what is stored, and the handle is then put back onto
  // it.
  board_.slider_x = obj("spr_starglobe_mmg_slider").pos().x;
  Store();
  PutOnArc(obj("obj_starglobe_mmg_element_drag"), board_.slider_x);
  Run({Sound("common/audio/level1/aud_drag_end"),
       Hide("spr_starglobe_mmg_slider_arrow_left", "spr_starglobe_mmg_slider_arrow_right")});
}

void GlobePuzzle::Prick() {
  RunLocked({Sound("common/audio/level1/aud_clk_globe_element"),
             Animate("spr_starglobe_mmg_slider_pin", Prop::PosY,
                     {{0, PIN_REST}, {FADE, PIN_RAISED, Ease::InOut}, {2 * FADE, PIN_PRICKED, Ease::InOut}})},
            [this] {
              // Asked only once the pin is down. A miss changes nothing on the board, so it is not
              // stored and the pin simply returns.
              const std::optional<int> star = board_.Prick();
              star ? RemoveStar(*star) : RunLocked({PinReturns()});
            });
}

void GlobePuzzle::RemoveStar(int star) {
  // The star is already off the board here, so it is stored before the fade and not after it.
  Store();
  ui().Find<CounterBadge>()->CountValue();
  RunLocked({Meanwhile({PinReturns()}), Sound("common/audio/level1/aud_click_star"),
             Animate(StarVideo(board_.side, star), Prop::Alp, {{0, 1}, {FADE, 0, Ease::InOut}, {2 * FADE, 0}})},
            [this] {
              Draw();
              if (board_.Solved()) OpenGlobe();
            });
}

// Skip comes here too, perhaps with stars still on the board, so nothing in this step may count on
// a solved one.
void GlobePuzzle::OpenGlobe() {
  RunLocked({Sound("common/audio/level1/aud_open_globe"), Show("obj_starglobe_open", OpenVideo(board_)),
             Hide(SidePicture(board_.side)), Play(OpenVideo(board_))},
            [this] { Win(); });
}

}  // namespace level1
