/*
 * Scrolls a room that is larger than the screen between a middle stop and its side stops when the
 * pointer touches an edge arrow. A touch runs ClickObj, which locks input and slides the room;
 * FinishMove and ClickObjEnd then unlock, work out the stop from where the picture came to rest,
 * and reset the arrows. Show and Hide play the arrows' opening and closing clips and use offered_
 * to tell which are already out. The room's row in `rooms` is looked up afresh at each step,
 * because it may be gone by the time an animation ends.
 */
#include "interface/panorama_slider.h"

#include <algorithm>

#include "interface/visor_button.h"
#include "levels/common/hints.h"
#include "levels/common/tutorial.h"
#include "platform/display.h"
#include "platform/fields.h"
#include "platform/messages.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/room_switcher.h"

namespace {

using enum SliderSide;

// Mid is left out because it is a stop without an arrow.
constexpr SliderSide SIDES[] = {Left, Right, Up, Down};
constexpr double MOVE_TIME = 2;
constexpr double NARROW_MARGIN = 171;  // a 4:3 screen sees this much less on each side, and scrolls further for it
constexpr double ARROW_X = 459;
constexpr double RESTING_Y = 384;
constexpr double LOWERED_Y = 430;
constexpr double MAKE_WAY_TIME = 0.3;

bool IsHorizontal(SliderSide side) { return side == Left || side == Right; }
Prop Axis(SliderSide side) { return IsHorizontal(side) ? Prop::PosX : Prop::PosY; }
// Mid would fall through to Up, so callers rule it out first.
SliderSide Opposite(SliderSide side) { return side == Left ? Right : side == Right ? Left : side == Up ? Down : Up; }
// Gives one side of the other axis; Opposite of the result gives the second.
SliderSide Across(SliderSide side) { return IsHorizontal(side) ? Up : Left; }

}  // namespace

void PanoramaSlider::Init() {
  for (const SliderSide side : SIDES) BindArrow(side);
  // A callable, so that the hints read the stop at the moment they ask.
  hints().slider().current_pos = [this] { return std::string(platform::NameOf(current_pos_)); };
  Listen<platform::Relayout>([this](const auto&) { WideScreenUpdate(); });
}

void PanoramaSlider::BindArrow(SliderSide side) {
  constexpr double BOB = 4;
  const Obj glow = Part("fx_focus_arrow_", side);
  const auto enter = [this, side, glow] {
    Part("spr_focus_arrow_", side, "_sidefocus").SetAlp(1);
    ui().ButtonMouseEnterAnim(glow);
    // Touching the arrow is enough to start the move; no press is needed.
    ClickObj(side);
  };
  PressArea(side).OnHover(enter, [this, glow] { ui().ButtonMouseLeaveAnim(glow); });
  for (const Obj& part :
       {Picture(side), Part("vid_focus_arrow_", side, "_on"), Part("vid_focus_arrow_", side, "_off")}) {
    // The resting place is read once, here. The still picture and both clips swing alike from it,
    // say 100 to 104 and back, so swapping one for another causes no jump.
    const double rest = part.Get(Axis(side));
    part.AnimateLooped(Axis(side), {{0, rest}, {1, rest + BOB}, {2, rest}});
  }
}

void PanoramaSlider::InitSlider() {
  Hide();
  if (!ShownRow()) return;
  obj("obj_int_slider").SetInput(true);
  Show();
  WideScreenUpdate();
}

// Brings out only the open directions not yet offered, so calling it again after Unlock leaves
// arrows already out in the middle alone. With nothing due, or no row for the room, it merely
// turns the input on.
void PanoramaSlider::Show() {
  const SliderRoom* row = ShownRow();
  const auto is_due = [&](SliderSide side) { return row && row->sides.contains(side) && !offered_.contains(side); };
  if (std::ranges::none_of(SIDES, is_due)) {
    obj("obj_int_slider_root").SetInput(true);
    return;
  }
  audio().PlaySfx("common/audio/aud_display_show_arrow");
  // At a side stop the only way is back, so one arrow appears and FinishMove settles the rest.
  if (current_pos_ != Mid) return Appear(Opposite(current_pos_), [this, side = current_pos_] { FinishMove(side); });

  for (const SliderSide side : SIDES) {
    if (!is_due(side)) continue;
    offered_.insert(side);
    Appear(side, [this] {
      // Both axes are read again, since arrows of either may have just appeared.
      ClickObjEnd(Left);
      ClickObjEnd(Up);
    });
  }
}

void PanoramaSlider::Appear(SliderSide side, Callback settle) {
  PressArea(side).SetAlp(1);
  // InitSlider calls Hide just before Show, so the closing clip may still be running here.
  Part("vid_focus_arrow_", side, "_off").SetAlp(0).Stop();
  Part("vid_focus_arrow_", side, "_on").SetAlp(1).Play([this, side, settle = std::move(settle)] {
    Part("vid_focus_arrow_", side, "_on").SetAlp(0);
    // The player may have left for an ordinary room while the clip played.
    if (!ShownRow()) return;
    obj("obj_int_slider_root").SetInput(true);
    settle();
  });
}

void PanoramaSlider::Hide() {
  if (!offered_.empty()) audio().PlaySfx("common/audio/aud_display_hide_arrow");
  offered_.clear();
  for (const SliderSide side : SIDES) {
    // Input goes off in any case, but an arrow that is already invisible gets no closing clip.
    if (PressArea(side).SetInput(false).alp() == 0) continue;
    Picture(side).SetAlp(0);
    Part("vid_focus_arrow_", side, "_on").SetAlp(0).Stop();
    Part("vid_focus_arrow_", side, "_off").SetAlp(1).Play([this, side] { SetArrow(side, false); });
  }
}

void PanoramaSlider::SetArrow(SliderSide side, bool on) {
  PressArea(side).SetInput(on).SetAlp(on ? 1 : 0);
  Picture(side).SetAlp(on ? 1 : 0);
  Part("vid_focus_arrow_", side, "_off").SetAlp(0).Stop();
  if (on) {
    offered_.insert(side);
  } else {
    offered_.erase(side);
  }
}

// From the middle an arrow leads to its side, and from the far side back to the middle.
void PanoramaSlider::ClickObj(SliderSide side) {
  const SliderRoom* row = ShownRow();
  if (!row) return;
  // With hor at 300, a 4:3 screen travels 471 sideways but still 300 up or down.
  const double travel = row->hor + (IsHorizontal(side) && !platform().display().widescreen() ? NARROW_MARGIN : 0);
  if (chapter().current() == ProgressType::Std) tutorial().Tutorial_Click("empty");
  // The hook gets the stop being left, as current_pos_ changes only after the move. It is a copy,
  // and the row is not used after the call, so the hook may even erase the row.
  if (const auto hook = row->SwitchSlider) hook(side, current_pos_);

  const double direction = side == Left || side == Up ? 1 : -1;
  const double start = Centre().Get(Axis(side));
  // A positive position shows the left or upper part. With a travel of 300, Left goes from 0 to
  // 300, but from the right stop at -300 it goes only to 0.
  const double end = start * direction >= 0 ? direction * travel : 0;
  audio().PlaySfx("common/audio/aud_display_move");
  locks().Lock(true);
  // Without this, brushing another arrow during the slide would start a second move.
  for (const SliderSide arrow : SIDES) PressArea(arrow).SetInput(false);
  Centre().AnimateTo(Axis(side), end, MOVE_TIME, [this, side] { FinishMove(side); });
  if (const auto* visor = ui().Find<VisorButton>(); visor && visor->view_shown() && VisorCentre().Exists()) {
    VisorCentre().Animate(Axis(side), {{0, start}, {MOVE_TIME, end}});
  }
}

// The arrows of the other axis are offered in the middle only.
void PanoramaSlider::FinishMove(SliderSide side) {
  ClickObjEnd(side);
  if (current_pos_ == Mid) return ClickObjEnd(Across(side));
  SetArrow(Across(side), false);
  SetArrow(Opposite(Across(side)), false);
}

// Reads the stop off the room's position on that side's axis, and offers the arrows that make sense there.
void PanoramaSlider::ClickObjEnd(SliderSide side) {
  // Comes before the row check, so that the lock taken by ClickObj is released even if the row has
  // gone.
  locks().Lock(false);
  Part("spr_focus_arrow_", side, "_sidefocus").SetAlp(0);
  const SliderRoom* row = ShownRow();
  if (!row) return;
  const SliderSide near = IsHorizontal(side) ? Left : Up, far = Opposite(near);
  const double at = Centre().Get(Axis(side));
  // This is why hor must exceed 171: a right stop at -300 is recognised, while one at -150 would
  // pass for the middle.
  current_pos_ = at > 0 ? near : at < (IsHorizontal(side) ? -NARROW_MARGIN : 0) ? far : Mid;
  for (const SliderSide arrow : {near, far}) {
    // At a side stop the way back is offered even if `sides` does not list it.
    SetArrow(arrow, current_pos_ == Mid ? row->sides.contains(arrow) : arrow != current_pos_);
  }
  // Catches up when the visor's view was not shown and its layer did not slide along.
  if (VisorCentre().Exists()) VisorCentre().SetPosX(Centre().pos().x);
}

void PanoramaSlider::WideScreenUpdate() {
  const platform::Display& display = platform().display();
  PressArea(Left).SetPosX(-ARROW_X - display.wide_offset());
  PressArea(Right).SetPosX(ARROW_X + display.wide_offset());
  const SliderRoom* row = ShownRow();
  if (!row) return;
  // The sign alone tells which stop the room is at, so a new screen shape keeps the stop and
  // changes only its distance. At 0 nothing has to move.
  const double x = Centre().pos().x;
  if (x > 0) Centre().SetPosX(row->hor + (display.widescreen() ? 0 : NARROW_MARGIN));
  if (x < 0) Centre().SetPosX(-row->hor - (display.widescreen() ? 0 : NARROW_MARGIN - 1));
}

void PanoramaSlider::Unlock(std::string_view room_name, const std::set<SliderSide>& sides) {
  // A room without a row is ignored. Arrows on screen do not change until Show or the end of a
  // move.
  if (const auto row = rooms.find(room_name); row != rooms.end()) row->second.sides.insert(sides.begin(), sides.end());
}

void PanoramaSlider::MoveBbtDown() {
  if (!offered_.empty()) obj("obj_int_slider").AnimateTo(Prop::PosY, LOWERED_Y, MAKE_WAY_TIME);
}

void PanoramaSlider::MoveBbtUp() {
  // Runs even with no arrows out, then without animation, so that a Hide in between cannot leave
  // the arrows lowered.
  obj("obj_int_slider").AnimateTo(Prop::PosY, RESTING_Y, offered_.empty() ? 0 : MAKE_WAY_TIME);
}

// Null for a room that does not scroll. The pointer holds until Lock erases that row.
const SliderRoom* PanoramaSlider::ShownRow() const {
  const auto row = rooms.find(room().shown());
  return row == rooms.end() ? nullptr : &row->second;
}

Obj PanoramaSlider::Centre() const { return obj(Join("obj_", GetObjectName(room().shown()), "_center")); }

Obj PanoramaSlider::VisorCentre() const { return obj(Join("obj_", GetObjectName(room().shown()), "_visor_center")); }

Obj PanoramaSlider::Part(std::string_view prefix, SliderSide side, std::string_view suffix) const {
  return obj(Join(prefix, platform::NameOf(side), suffix));
}
