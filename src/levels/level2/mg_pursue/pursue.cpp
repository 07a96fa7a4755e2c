/*
 * Runs a chase over a map of linked points, won by visiting all the towers before the moves run
 * out. Only the points linked to the current one are shown and can be pressed. MoveTo() animates
 * the run and changes the board when it has ended, then resets, stores or wins; Arrive() builds
 * the steps for reaching a point and also serves opening and resetting. Winning moves the story on
 * to the next chapter.
 */
#include "levels/level2/mg_pursue/pursue.h"

#include <algorithm>

#include "shared/core.h"

namespace level2 {
namespace {

using namespace kit;
using Board = PursueBoard;

constexpr std::string_view MARKER = "anm_pursue_wonan";
constexpr Vec2 MARKER_OFFSET{0, -35};
constexpr double RUN_TIME = 0.3;

// The info and reset buttons make room for the map.
struct MovedButton {
  std::string_view look;
  std::string_view caption;
  Vec2 home;
  Vec2 away;
};
constexpr MovedButton BUTTONS[] = {{"obj_int_button_info_impl", "txt_int_button_info", {0, -91}, {895, -453}},
                                   {"obj_int_button_reset_impl", "txt_int_button_reset", {0, -105}, {895, -460}}};

std::string Point(int point) { return Join("obj_pursue_", point); }
std::string TowerLabel(int point) { return Join("spr_pursue_add_lab_", point); }
std::string TowerSignal(int point) { return Join("anm_pursue_add_", point); }

}  // namespace

Pursue::Pursue(Level& level, Ending ending)
    : Puzzle(level, {.name = "pursue", .ending = ending, .chapter = "level2"}) {}

void Pursue::Build() {
  for (int point = 1; point <= Board::POINTS; ++point) {
    obj(Point(point)).OnPress([this, point] { MoveTo(point); });
  }
  // A replay must not lock rooms on the story's map.
  if (is_replay()) return;
  // The rooms are locked only while the pursuit is on and not yet won.
  place().Add(Consequence{.flag = "opn_pursue",
                          .in_bar = {When({"vid_nursery_inpursuit", Not("win_pursue")},
                                          {LockMapRooms({"hallway", "kitchen", "nursery", "outskirtshouse", "parking",
                                                         "psychologiststudy_2"},
                                                        true)})}});
}

void Pursue::Draw() {
  for (int point = 1; point <= Board::POINTS; ++point) {
    // A point that is not linked is both invisible and closed to input, so a press cannot make an
    // illegal move.
    const bool lit = std::ranges::count(Board::LinksOf(board_.pos), point) > 0;
    obj(Point(point)).StopAnimation(Prop::Alp).SetAlp(lit ? 1 : 0).SetInput(lit);
  }
  for (size_t i = 0; i < Board::TOWERS.size(); ++i) {
    // The list visited runs parallel to TOWERS, so one index serves both.
    const bool lit = board_.visited[i];
    obj(TowerLabel(Board::TOWERS[i])).StopAnimation(Prop::Alp).SetAlp(lit ? 1 : 0);
    obj(TowerSignal(Board::TOWERS[i])).StopAnimation(Prop::Alp).SetAlp(lit ? 1 : 0).SetPlaying(lit);
  }
  obj(MARKER).SetPos(MarkerPos(board_.pos)).SetAlp(1);
  obj("anm_pursue_finish").SetFrame(0);
  DrawCounter();
}

Vec2 Pursue::MarkerPos(int point) const { return obj(Point(point)).pos() + MARKER_OFFSET; }

void Pursue::DrawCounter() const { obj("txt_pursue_turn").SetRawText(Join(board_.moves(), "/", Board::MAX_MOVES)); }

void Pursue::PreOpen() {
  RunLocked({Arrive(board_.pos)});
  // Finished at the first opening only, as the flag is tested first.
  if (!is_replay()) Run({When(Not("opn_pursue"), {Finish("opn_pursue")})});
}

void Pursue::Open() {
  if (IsOpenToPlay()) PlaceButtons(true);
}

// Puts the buttons back even if Open() left them alone, which does no harm as home is where they
// were.
void Pursue::PreClose() { PlaceButtons(false); }

void Pursue::PlaceButtons(bool mirrored) const {
  const double scale = mirrored ? -1 : 1;
  for (const MovedButton& button : BUTTONS) {
    obj(button.look).SetPos(mirrored ? button.away : button.home).Set(Prop::ScaleX, scale);
    obj(button.caption).Set(Prop::ScaleX, scale);
  }
}

void Pursue::Reset() {
  Restart();
  RunLocked({Arrive(board_.pos)});
}

void Pursue::MoveTo(int point) {
  Script leave = {Meanwhile({Play(MARKER)})};
  // The board still holds the old point here. On a move from 3 to 8, points 1, 2, 4 and 8 fade
  // out, and Arrive(8) then brings in 30, 12 and 3.
  for (const int link : Board::LinksOf(board_.pos)) {
    leave.push_back(Meanwhile({InputOff(Point(link)), FadeOut(Point(link))}));
  }
  // The marker's animation runs in the background, so the wait sets how long the run is seen. The
  // marker is moved only after it has faded out, and rewound to frame 0 for the next run.
  RunLocked({InOrder(leave), Sound("common/audio/level2/aud_clk_point"), Wait("tmr_pursue", RUN_TIME), FadeOut(MARKER),
             Stop(MARKER), Frame(MARKER, 0), Arrive(point)},
            [this, point] {
              board_.Move(point);
              // Comes before Store() and the test for a win, so a lost board is not stored here
              // and cannot win.
              if (board_.Lost()) return Reset();
              Store();
              DrawCounter();
              if (board_.Solved()) CatchUp();
            });
}

Step Pursue::Arrive(int point) const {
  // Works from the point given and not from board_.pos, because MoveTo() builds these steps before
  // the board has moved.
  Script steps = {Position(MARKER, MarkerPos(point)), FadeIn(MARKER)};
  for (const int link : Board::LinksOf(point)) steps.push_back(Meanwhile({InputOn(Point(link)), FadeIn(Point(link))}));
  // A tower lights up and sounds at every arrival, even if it was visited before.
  if (std::ranges::count(Board::TOWERS, point) > 0) {
    steps.push_back(Meanwhile({Sound("common/audio/level2/aud_light_point"), Loop(TowerSignal(point)),
                               Together({FadeIn(TowerLabel(point)), FadeIn(TowerSignal(point))})}));
  }
  return Together(std::move(steps));
}

void Pursue::CatchUp() {
  // Reached by the last tower and by skipping alike; the win waits for the animation.
  RunLocked({Play("anm_pursue_finish")}, [this] { Win(); });
}

void Pursue::Won() {
  Run({Sound("common/audio/aud_mg_win")});
  ProgressSlot& story = state().current_slot();
  // Chapter and room are written to the slot before the switch, which takes its target from there.
  story.common.chapter = "level3";
  story.common.currentroom = "rm_infrontoflaboratory";
  core().LevelSwitch(story.common.chapter);
}

}  // namespace level2
