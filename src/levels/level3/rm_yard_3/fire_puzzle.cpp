/*
 * Connects the disc buttons to the FireBoard rules and shows the result. A press runs Turn, which
 * changes the board, stores it and then animates the disc; a completed layout also fades out its
 * sign. The last layout leads on to OpenDoor, which ends in Win. Draw sets the same pictures
 * directly from the board, without animation.
 */
#include "levels/level3/rm_yard_3/fire_puzzle.h"
#include "shared/glow.h"

namespace level3 {

using namespace kit;

namespace {

// A third of a circle in radians: 3 * 2.094396 is about 6.28319.
constexpr double THIRD_TURN = 2.094396;

std::string Disc(int disc) { return Join("spr_firepoint_shadow_detail_mmg_", disc); }
std::string Sign(int layout) { return Join("spr_firepoint_sign_", layout); }

}  // namespace

FirePuzzle::FirePuzzle(Level& level)
    : Puzzle(level, {.name = "fire", .playable = "use_flamesymbol_3_1", .hint_at = "obj_firepoint_mmg"}) {}

void FirePuzzle::Build() {
  for (int disc = 1; disc <= FireBoard::DISCS; ++disc) {
    const Obj button = obj(Join("spr_firepoint_light_add_button_", disc));
    const auto hover = [this, button](bool on) {
      platform().cursors().Set(on ? platform::Cursor::Hand : platform::Cursor::Default);
      common_impl::FadeGlow(button, on);
    };
    button.OnPress([this, disc] { Turn(disc); }).OnHover([hover] { hover(true); }, [hover] { hover(false); });
  }
}

// The count is not reduced to 0..2, so the angle keeps growing and a turn never swings back. Disc
// 1 goes from 4.19 to 6.28 on its third press, not to 0.
double FirePuzzle::AngleOf(int disc) const { return board_.count_rotate[disc - 1] * THIRD_TURN; }

void FirePuzzle::Draw() {
  for (int disc = 1; disc <= FireBoard::DISCS; ++disc) obj(Disc(disc)).SetAng(AngleOf(disc));
  // Signs of layouts already passed are hidden: with passed at 1, sign 1 is gone and signs 2 and 3
  // remain.
  for (int layout = 1; layout <= FireBoard::LAYOUTS; ++layout) obj(Sign(layout)).SetAlp(layout > board_.passed ? 1 : 0);
}

void FirePuzzle::Turn(int disc) {
  // Read before the board turns, because AngleOf follows the count that the next line changes.
  const double from = AngleOf(disc);
  const bool passed = board_.Turn(disc);
  Store();
  const Step turn = InOrder({Sound("common/audio/level3/aud_turn_element"),
                             Animate(Disc(disc), Prop::Ang, {{0, from}, {FADE, AngleOf(disc)}})});
  if (!passed) return RunLocked({turn});

  // The board has already raised passed, so it is now the number of the layout just made. The
  // first layout comes from pressing disc 2 once and disc 3 twice, and sign 1 fades.
  const Step sign_goes = InOrder({Sound("common/audio/level3/aud_coloring"), FadeOut(Sign(board_.passed))});
  if (!board_.Solved()) return RunLocked({turn, sign_goes});
  RunLocked({turn, Meanwhile({sign_goes})}, [this] { OpenDoor(); });
}

void FirePuzzle::OpenDoor() {
  RunLocked({FadeOut("obj_firepoint_mmg"), Sound("common/audio/level3/aud_open_panel"),
             Together({FadeOut("anm_firepoint_door_xx"), FadeIn("spr_firepoint_open_door")})},
            [this] { Win(); });
}

}  // namespace level3
