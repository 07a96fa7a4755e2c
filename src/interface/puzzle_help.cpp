/*
 * Shows a puzzle's rules in a frame fitted to the text, with a skip button that has to recharge.
 * The reload timer holds the only record of the recharge: GetTime turns it into a share, DrawDial
 * paints that share, and SkipClick refuses while any of it is left.
 */
#include "interface/puzzle_help.h"

#include <algorithm>

#include "shared/audio.h"
#include "shared/interface/frame_grid.h"
#include "shared/interface/interface.h"
#include "shared/location.h"
#include "shared/modes.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

constexpr GridSizing SIZING{
    .corner = {247, 131}, .mid = {2, 2}, .border = {100, 100}, .fixed = {494, 0}, .min = {0, 210}, .max = {0, 500}};
// 2 * 131 + 2 = 264, the height of the two corners and the middle piece.
constexpr double LEAST_HEIGHT = 2 * SIZING.corner.y + SIZING.mid.y;
constexpr double BUTTON_INSET = 52;  // from the panel's bottom edge
constexpr double RELOAD_TIME_FULL = 15;
constexpr double REFRESH_TIME = 0.03;
constexpr double FADE_TIME = 0.3;

}  // namespace

PuzzleHelp::PuzzleHelp(Level& level, std::string name)
    : Widget(level, std::move(name)), presence_(obj("obj_int_puzzlehelp")) {}

void PuzzleHelp::Init() {
  obj("obj_int_puzzlehelp_back").OnPress([this] { Hide(); });
  ui().BindButtonHover(obj("obj_int_puzzlehelp_button_close").OnPress([this] { Hide(); }),
                       obj("spr_int_puzzlehelp_close_focus"));
  ui().BindButtonHover(obj("obj_int_puzzlehelp_button_skip").OnPress([this] { SkipClick(); }),
                       obj("spr_int_puzzlehelp_skip_focus"));
}

void PuzzleHelp::Show(std::string_view text_id, Vec2 pos) {
  // The text is set first, because the frame is measured from it.
  const Vec2 size = GetParamsForGrid(SIZING, obj("txt_int_puzzlehelp_panel").SetText(text_id).size());
  FrameGridSet(scene(), "int_puzzlehelp_panel", size, SIZING);
  // Positions count from the panel's centre. A height of 264 or less puts the buttons at 80, a
  // height of 400 at 148.
  const double button_y = std::max(size.y, LEAST_HEIGHT) / 2 - BUTTON_INSET;
  obj("obj_int_puzzlehelp_button_close").SetPosY(button_y);
  obj("obj_int_puzzlehelp_button_skip").SetPosY(button_y).SetLive(modes().Allows(common_impl::Help::Skip));
  DrawDial();

  root().SetPos(pos);
  obj("obj_int_puzzlehelp").SetAlp(0).FadeTo(1, FADE_TIME, presence_.BeginShow(), Ease::InOut);
}

void PuzzleHelp::Hide() {
  // Several presses can ask for this, and a panel already on its way out must not fade again.
  if (presence_.wanted()) obj("obj_int_puzzlehelp").FadeTo(0, FADE_TIME, presence_.BeginHide(), Ease::InOut);
}

void PuzzleHelp::Reload(double share) {
  // A share of 0.4 runs for 6 of the full 15. The last DrawDial, when the timer ends, shows the
  // button as ready.
  obj("tmr_int_puzzlehelp_reload").StartTimer(RELOAD_TIME_FULL * share, [this] { DrawDial(); });
  DrawDial();
}

double PuzzleHelp::GetTime() const { return obj("tmr_int_puzzlehelp_reload").time() / RELOAD_TIME_FULL; }

void PuzzleHelp::SkipClick() {
  if (room().shown().find("mg_superpuzzle") == std::string::npos) return;
  // The press is answered with an explanation, and nothing is skipped.
  if (GetTime() > 0) return ui().DialogShow("str_skip_not_ready");
  const std::string win_flag = "win_" + GetObjectName(room().shown());
  room().shown_location()->Skip(win_flag);
  progress().Entry(win_flag).skip_clk = true;
  audio().PlaySfx("common/audio/level1/aud_hint_txt");
}

// Each half of the dial turns into view from behind the other.
void PuzzleHelp::DrawDial() {
  // At a share of 0.75 this is 1.5: the right half is turned fully and the left by half of PI. The
  // left half therefore runs down first, and the right follows from 0.5 on.
  const double half_turns = 2 * GetTime();
  obj("spr_int_puzzlehelp_skip_load_left").SetAng(platform::PI * std::clamp(half_turns - 1, 0.0, 1.0));
  obj("spr_int_puzzlehelp_skip_load_right").SetAng(platform::PI * std::clamp(half_turns, 0.0, 1.0));
  obj("spr_int_puzzlehelp_button_skip_active").SetAlp(half_turns > 0 ? 0 : 1);
  // Sets itself going again until the recharge has run out, then stops by itself.
  if (half_turns > 0) obj("tmr_int_puzzlehelp_reload_anim").StartTimer(REFRESH_TIME, [this] { DrawDial(); });
}
