/*
 * Wires up the buttons of the left edge and animates them. Init chooses the scene objects and the
 * hover effect by the button's id, while presses go to the same MouseDown. ShowAnim and HideAnim
 * share Slide, and the map button has a folding animation of its own that can be reversed half
 * way.
 */
#include "interface/push_button_look.h"

#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "shared/audio.h"
#include "shared/dialog_focus.h"
#include "shared/interface/interface.h"
#include "shared/interface/push_button.h"

namespace {

constexpr double MOVE_ANIM_POS_X_BEG = -45;
constexpr double MOVE_ANIM_POS_X_END = 65;
constexpr double MOVE_ANIM_TIME = 0.6;
// A leaving button fades as it slides, so that it is gone by the time the room it served has faded to black.
constexpr double HIDE_FADE_TIME = 0.4;

constexpr int MAP_LAST_FRAME = 34;
constexpr double MAP_FRAMES_A_SECOND = 100;

}  // namespace

PushButtonLookImpl::PushButtonLookImpl(PushButton& base) : PushButtonLook(base), base_(base) {}

void PushButtonLookImpl::Init() {
  const std::string& name = base_.name();
  const Handler press = [this] { base_.MouseDown(); };
  switch (base_.id()) {
    case InterfaceWidget::BtnInfo:
    case InterfaceWidget::BtnReset:
      ui().BindButtonHover(obj(Join("obj_", name, "_impl")).OnPress(press), obj(Join("spr_", name, "_focus")));
      break;
    case InterfaceWidget::BtnMap:
      obj("obj_int_button_map").OnPress(press).OnHover([this] { UnfoldMap(true); }, [this] { UnfoldMap(false); });
      break;
    // The remaining buttons leave their hover effect to the dialog focus, which knows them by
    // name.
    default:
      obj("obj_" + name)
          .OnPress(press)
          .OnHover([this] { dialog_focus().DialogButtonMouseEnter(base_.name()); },
                   [this] { dialog_focus().DialogButtonMouseLeave(base_.name()); });
  }
}

Look::Anchor PushButtonLookImpl::anchor() const {
  switch (base_.id()) {
    case InterfaceWidget::BtnGuide:
      return {.direction = -1, .position = 0};
    case InterfaceWidget::BtnMap:
      return {.direction = -1, .position = 45};
    case InterfaceWidget::BtnMenu:
      return {.direction = -1, .position = 171};
    default:
      // The same place where ShowAnim's slide ends, so a button that is simply put there and one
      // that slid in agree.
      return {.direction = -1, .position = MOVE_ANIM_POS_X_END};
  }
}

void PushButtonLookImpl::ShowAnim(Callback on_end) {
  // A fade begun by HideAnim could otherwise go on and make the returning button vanish.
  root().StopAnimation(Prop::Alp).SetAlp(1);
  Slide(MOVE_ANIM_POS_X_BEG, MOVE_ANIM_POS_X_END, Ease::Out, std::move(on_end));
}

void PushButtonLookImpl::HideAnim(Callback on_end) {
  root().FadeTo(0, HIDE_FADE_TIME);
  // `on_end` hangs on the slide, which at 0.6 outlasts the fade of 0.4.
  Slide(MOVE_ANIM_POS_X_END, MOVE_ANIM_POS_X_BEG, Ease::In, std::move(on_end));
}

void PushButtonLookImpl::Slide(double from, double to, Ease ease, Callback on_end) {
  // Both ends follow the real screen edge: with an offset of 100, a button slides in from -145 to
  // -35.
  const double offset = platform().display().wide_offset();
  root().SetPosX(from - offset).AnimateTo(Prop::PosX, to - offset, MOVE_ANIM_TIME, std::move(on_end), ease);
}

// The two sequences mirror each other, so that turning back half way goes on from the matching picture.
void PushButtonLookImpl::UnfoldMap(bool open) {
  platform().cursors().Set(open ? platform::Cursor::Hand : platform::Cursor::Default);
  audio().PlaySfx(open ? "common/audio/aud_navigate_map_open" : "common/audio/aud_navigate_map_close");

  const Obj resting = obj("anm_int_button_map_button_focus_1").SetAlp(0);
  const Obj opening = obj("anm_int_button_map_button_focus_2");
  const Obj closing = obj("anm_int_button_map_button_focus_3");
  const Obj& next = open ? opening : closing;
  // The frame reached by the sequence being left is the number of frames the other has to play.
  // Turning back at frame 10 of the opening starts the closing at 24 and runs 10 frames in 0.1. A
  // sequence that had finished stands at 34, so the other plays in full, in 0.34.
  const int frames_left = (open ? closing : opening).StopAnimation(Prop::Frame).SetAlp(0).frame();
  next.SetAlp(1).SetFrame(MAP_LAST_FRAME - frames_left);
  next.AnimateTo(Prop::Frame, MAP_LAST_FRAME, frames_left / MAP_FRAMES_A_SECOND, [=] {
    // An open map stays on its last frame; only a closed one goes back to the resting picture.
    if (open) return;
    resting.SetAlp(1);
    closing.SetAlp(0);
  });
}
