/*
 * Lays out, fades and wires up the tutorial box on behalf of the `TutorialBox` that it holds by
 * reference. `Init` binds the buttons, `LayOut` fits frame, panel and touch area to the text it is
 * given, and the two fades pass on the callback for their end. Arrows are clones kept in `arrows_`
 * from `ArrowShow` until `HideArrows` deletes them together.
 */
#include "interface/tutorial_box_look.h"

#include <algorithm>
#include <cmath>

#include "levels/common/tutorial.h"
#include "shared/dialog_focus.h"
#include "shared/interface/frame_grid.h"
#include "shared/interface/tutorial_box.h"
#include "shared/profile_state.h"
#include "shared/touch.h"

namespace {

// The large corners belong to the shadow around the box; the panel has the box's own size.
constexpr GridSizing SIZING{
    .corner = {247, 131}, .mid = {1, 1}, .border = {0, 120}, .fixed = {400, 0}, .min = {0, 120}};
constexpr GridSizing PANEL_SIZING{.corner = {36, 36}};

constexpr double FADE_TIME = 0.3;
constexpr double JAPANESE_FONT_SIZE = 18;
constexpr double BOB_DISTANCE = 20;
constexpr double BOB_TIME = 1.4;
constexpr double ARROW_DEPTH = 1000;  // above whatever else hangs under its target
constexpr double TOP_CLEARANCE =
    58;  // below a one-line caption, which hangs from the top of the screen above everything

}  // namespace

TutorialBoxLookImpl::TutorialBoxLookImpl(TutorialBox& base) : WithLogic(base), base_(base) {}

void TutorialBoxLookImpl::Init() {
  BindButton("int_tutorial_buttons_left", "yes");
  BindButton("int_tutorial_buttons_mid", "no");
  BindButton("int_tutorial_buttons_right", "skipall");
  obj("obj_int_tutorial_transpanent").OnPress([this] { tutorial().Tutorial_Click("empty"); });
  // Has to precede `LayOut`, which sizes the box by the measured text.
  if (port().ios_lang() == "ja") obj("txt_int_tutorial").SetFontSize(JAPANESE_FONT_SIZE);
}

// The handlers capture copies of the names, since they run after the references passed in may have
// gone.
void TutorialBoxLookImpl::BindButton(const std::string& button, const std::string& button_id) {
  obj("obj_" + button)
      .OnPress([this, button_id] { base_.MouseDown(button_id); })
      .OnHover([this, button] { dialog_focus().DialogButtonMouseEnter(button); },
               [this, button] { dialog_focus().DialogButtonMouseLeave(button); });
}

void TutorialBoxLookImpl::LayOut(std::string_view text_id, Vec2 pos) {
  const Vec2 size = GetParamsForGrid(SIZING, obj("txt_int_tutorial").SetText(text_id).size());
  FrameGridSet(scene(), "int_tutorial", size, SIZING);
  FrameGridSet(scene(), "int_tutorial_panel", size, PANEL_SIZING);
  // Keeps the top edge at 58 or further down: a box 200 high that is asked for at y 100 is put at
  // 158.
  root().SetInputRect(Rect::Around({}, size)).SetPos({pos.x, std::max(pos.y, TOP_CLEARANCE + size.y / 2)});

  // The first page asks a question; the others keep the label that they find.
  if (text_id == "str_tutorial_page_1") obj("txt_int_tutorial_buttons_left").SetText("str_int_tutorial_yes");
  if (text_id == "str_tutorial_page_2") obj("txt_int_tutorial_buttons_left").SetText("str_int_tutorial_ok");
}

void TutorialBoxLookImpl::ShowAnim(Callback on_end) {
  obj("obj_int_tutorial").SetAlp(0).FadeTo(1, FADE_TIME, std::move(on_end), Ease::Out);
}

void TutorialBoxLookImpl::HideAnim(Callback on_end) {
  obj("obj_int_tutorial").FadeTo(0, FADE_TIME, std::move(on_end), Ease::Out);
}

void TutorialBoxLookImpl::ArrowShow(const TutorialArrow& arrow) {
  const Obj target = arrow.target.empty() ? root() : obj(arrow.target);
  if (!target.Exists()) return;  // taken or used up in the meantime

  const Vec2 rest{arrow.pos_x, arrow.pos_y};
  // An angle of 0 moves the far point 20 along y, and a quarter turn moves it 20 along x.
  const Vec2 back = rest + Vec2{std::sin(arrow.ang), std::cos(arrow.ang)} * BOB_DISTANCE;
  // The clone hangs under its target, so `rest` is relative to that object; the count gives each
  // clone its own suffix.
  const Obj sprite = obj("spr_int_tutorial_arrow").Clone(Join("_", arrows_.size() + 1), target);
  sprite.SetPos(rest).SetPosZ(ARROW_DEPTH).SetAng(arrow.ang).SetAlp(0).FadeTo(1, FADE_TIME, {}, Ease::InOut);
  // Starts and ends at `rest`, so that the loop repeats without a jump.
  sprite.AnimateLooped(PropXy::Pos, {{0, rest}, {BOB_TIME / 2, back, Ease::InOut}, {BOB_TIME, rest, Ease::InOut}});
  arrows_.push_back(sprite);
}

void TutorialBoxLookImpl::HideArrows() {
  for (const Obj& arrow : arrows_) arrow.Delete();
  arrows_.clear();
}
