/*
 * Runs the arrow puzzle in which the player lays out a route and an elf walks it through a duct.
 * Presses fill the board slot by slot, and each new arrow is stored at once. The ok button starts
 * Walk only when the board is full. Walk turns the board's legs into one script of turns and moves
 * and plays it; at its end the board is asked whether it is solved, and either ComeOut finishes
 * the puzzle or Reset starts it over. Skip fills in the winning arrows and takes the same walk.
 */
#include "levels/level3/rm_yard_3/duct_puzzle.h"

#include "levels/common/puzzles.h"
#include "levels/common/stopwatches.h"

namespace level3 {

using namespace kit;

namespace {

constexpr const char* ELF = "spr_ventilation_mmg_elf";
constexpr Vec2 ELF_START{194, -179};
// Angles in radians, a quarter turn apart.
constexpr double FACING_UP = 0, FACING_LEFT = 1.57, FACING_DOWN = 3.14, FACING_RIGHT = 4.71;
constexpr double STEP_TIME = 0.3;
constexpr double HOVER_FADE = 0.2;

constexpr struct {
  int direction;
  const char* button;
  const char* light;
} BUTTONS[] = {{DuctBoard::LEFT, "spr_ventilation_mmg_left", "spr_ventilation_left_light"},
               {DuctBoard::UP, "spr_ventilation_mmg_up", "spr_ventilation_up_light"},
               {DuctBoard::RIGHT, "spr_ventilation_mmg_right", "spr_ventilation_right_light"},
               {DuctBoard::DOWN, "spr_ventilation_mmg_down", "spr_ventilation_down_light"}};

std::string Slot(int slot) { return Join("spr_ventilation_mmg_arrow_", slot); }
std::string Arrow(int code) { return Join("assets/levels/level3/rm_yard_3/zz_ventilation/layers/", code); }

// The duct is not drawn on an even grid: three of its gaps are of another length.
Vec2 Stride(DuctBoard::Cell from, int direction) {
  using Cell = DuctBoard::Cell;
  if (direction == DuctBoard::UP) return {0, -50};
  if (direction == DuctBoard::DOWN) return {0, 50};
  if (direction == DuctBoard::RIGHT) return {from == Cell{3, 8} ? 43.0 : 50.0, 0};
  // Cells are given as row, then column: leaving row 3, column 5 to the left takes 67 instead of
  // 50.
  return {from == Cell{3, 5} ? -67.0 : from == Cell{5, 2} ? -30.0 : -50.0, 0};
}

// From up, the turn to the right goes the short way.
double Facing(int direction, double angle) {
  if (direction == DuctBoard::UP) return FACING_UP;
  if (direction == DuctBoard::LEFT) return FACING_LEFT;
  if (direction == DuctBoard::DOWN) return FACING_DOWN;
  // From up at 0, right becomes -1.57, and from down at 3.14 it becomes 4.71, a quarter turn in
  // both cases. An elf already at -1.57 also passes the test and stays there.
  return angle <= FACING_UP ? -FACING_LEFT : FACING_RIGHT;
}

Step TurnElf(double from, double to) { return Animate(ELF, Prop::Ang, {{0, from}, {STEP_TIME, to, Ease::InOut}}); }

Step Switch(const char* from_video, const char* to_video) {
  return InOrder({Hide(from_video), Stop(from_video), Show(to_video), Loop(to_video)});
}

}  // namespace

DuctPuzzle::DuctPuzzle(Level& level)
    : Puzzle(level, {.name = "ventilation", .playable = "use_elf_3_2", .hint_at = "obj_ventilation_mmg"}) {}

void DuctPuzzle::Build() {
  for (const auto& row : BUTTONS) {
    const auto hover = [this, light = obj(row.light)](bool on) {
      platform().cursors().Set(on ? platform::Cursor::Hand : platform::Cursor::Default);
      // The time shrinks with the distance left, so the light changes at an even speed. At alpha
      // 0.25, fading in takes 0.2 * 0.75 = 0.15 and fading out 0.05.
      light.FadeTo(on ? 1 : 0, HOVER_FADE * (on ? 1 - light.alp() : light.alp()));
    };
    obj(row.button)
        .OnPress([this, row] { AddArrow(row.direction); })
        .OnHover([hover] { hover(true); }, [hover] { hover(false); });
  }
  place().BindPress("spr_ventilation_mmg_ok", {Sound("common/audio/level3/aud_clk_button1"),
                                               When([this] { return board_.Full(); }, {Call([this] { Walk(); })})});
  place().BindHover("spr_ventilation_mmg_ok", platform::Cursor::Hand);
}

void DuctPuzzle::Draw() {
  // Slots are numbered from 1, the states behind them from 0.
  for (int slot = 1; slot <= DuctBoard::SLOTS; ++slot) Run({Picture(Slot(slot), Arrow(board_.states[slot - 1]))});
  obj(ELF).SetPos(ELF_START).SetAng(FACING_LEFT);
  Run({Switch("vid_ventilation_mmg_elf_move", "vid_ventilation_mmg_elf_static")});
}

void DuctPuzzle::AddArrow(int direction) {
  // A full board refuses the arrow, and then nothing is stored or drawn.
  if (!board_.AddArrow(direction)) return;
  Store();
  // Read after the arrow is laid, so the count is its slot number: a third arrow lies in states[2]
  // and is drawn in slot 3.
  const std::string slot = Slot(board_.Filled());
  RunLocked({Picture(slot, Arrow(direction)), Sound("common/audio/level3/aud_clk_arrow"),
             Animate(slot, Prop::Alp, {{0, 0}, {FADE, 1, Ease::InOut}})});
}

// The whole script is built before the elf moves. pos and angle carry the end of one step into the
// start of the next, so he does not jump, and they begin with the same values that Draw gives him.
void DuctPuzzle::Walk() {
  Script walk = {Switch("vid_ventilation_mmg_elf_static", "vid_ventilation_mmg_elf_move"),
                 LoopSound("common/audio/level3/aud_elf_walk")};
  Vec2 pos = ELF_START;
  double angle = FACING_LEFT;
  for (const DuctBoard::Leg& leg : board_.Walk()) {
    const double facing = Facing(leg.direction, angle);
    walk.push_back(Meanwhile({TurnElf(angle, facing)}));
    angle = facing;
    for (const DuctBoard::Cell from : leg.steps_from) {
      const Vec2 next = pos + Stride(from, leg.direction);
      walk.push_back(Move(ELF, pos, next, STEP_TIME, Ease::InOut));
      pos = next;
    }
  }
  walk.push_back(StopSound("common/audio/level3/aud_elf_walk"));
  // Solved is asked when the script has ended; by then board_.Walk has set arrived for these
  // arrows.
  RunLocked(walk, [this] { board_.Solved() ? ComeOut() : Reset(); });
}

void DuctPuzzle::Reset() {
  Restart();
  RunLocked({TurnElf(FACING_LEFT, FACING_LEFT)});
}

// Draw has to come before Walk: it shows the winning arrows and puts the elf back where the script
// of the walk begins.
void DuctPuzzle::Skip() {
  board_.states = DuctBoard::WINNING;
  Store();
  Draw();
  Walk();
}

// Unlike other puzzles this one is scored first, and its flag is done only when the elf is out.
void DuctPuzzle::ComeOut() {
  const Step score = Call([this] {
    puzzles().MiniGameHide("ventilation");
    stopwatches().PassingMgWin("ventilation");
  });
  Run({Locked({Sound("common/audio/level3/aud_elf_get_sign"), FadeOut("obj_ventilation_mmg"), score,
               Show("vid_ventilation_elf_out"), Play("vid_ventilation_elf_out")}),
       Finish("win_ventilation"), place().stage().Perform("get_casesign")});
}

}  // namespace level3
