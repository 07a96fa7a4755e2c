/*
 * Draws a button that recharges, with pieces found in the scene by the button's name. It is either
 * static, meaning ready, or reloading, and the two Change methods switch between these by hiding
 * the pieces of the other state. RunClock moves the dial during a reload, while ChargedAnim and
 * StartAnimReloadBegin play the transitions.
 */
#include "interface/recharge_button_look.h"

#include <algorithm>

#include "platform/audio_mixer.h"
#include "shared/dialog_focus.h"
#include "shared/interface/interface.h"
#include "shared/interface/recharge_button.h"

namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr int RELOAD_ANIM_FRAME_COUNT = 3598;

}  // namespace

RechargeButtonLookImpl::RechargeButtonLookImpl(RechargeButton& base) : RechargeButtonLook(base), base_(base) {}

void RechargeButtonLookImpl::Init() {
  const std::string button = base_.name() + "_button";
  Piece("obj_", "_button")
      .OnPress([this] { base_.MouseDown(); })
      .OnHover([this, button] { dialog_focus().DialogButtonMouseEnter(button); },
               [this, button] { dialog_focus().DialogButtonMouseLeave(button); });

  // The hint button's mount stays pressable when the button is disabled, so that the player is told why.
  if (const Obj back = Piece("spr_", "_button_back"); back.Exists()) {
    // The mount calls the same MouseDown as the button, which therefore also hears presses while
    // SetHardcore has the button switched off.
    back.OnPress([this] { base_.MouseDown(); });
    if (!platform().info().IsPhoneOrTablet()) ui().BindButtonHover(back, Piece("anm_", "_button_focus"));
  }
}

// The hint and skip buttons take turns in one place: the one that comes waits for the other to have faded out, so that
// their labels are never drawn over each other.
void RechargeButtonLookImpl::ShowAnim(Callback on_end) {
  Piece("obj_", "_impl")
      .SetAlp(0)
      .Animate(Prop::Alp, {{0, 0}, {SHOW_ANIM_TIME, 0}, {2 * SHOW_ANIM_TIME, 1, Ease::InOut}}, std::move(on_end));
}

void RechargeButtonLookImpl::HideAnim(Callback on_end) {
  Piece("obj_", "_impl").SetAlp(1).FadeTo(0, SHOW_ANIM_TIME, std::move(on_end), Ease::InOut);
}

void RechargeButtonLookImpl::SetHardcore(bool disabled) {
  Piece("obj_", "_active").SetVisible(!disabled);
  Piece("obj_", "_hardcore").SetShown(disabled);
  // Only the button itself loses its input; the mount is left alone.
  Piece("obj_", "_button").SetVisible(!disabled).SetInput(!disabled);
}

void RechargeButtonLookImpl::ChangeToStatic() {
  Piece("obj_", "_static").SetShown(true);
  Piece("obj_", "_reload").SetShown(false);
  // The clock may still be running towards its last frame.
  Piece("anm_", "_active_timer").StopAnimation(Prop::Frame);
  Piece("anm_", "_loader").Stop().SetShown(false);
  Piece("anm_", "_close").Stop().SetShown(false);
  Piece("anm_", "_static").SetShown(true).PlaySequence("DoAnim");
}

// Leaves the "_close" piece alone, so a closing animation from StartAnimReloadBegin can play on
// over the reload.
void RechargeButtonLookImpl::ChangeToReload() {
  Piece("obj_", "_static").SetShown(false);
  Piece("anm_", "_static").Stop().SetShown(false);
  Piece("obj_", "_reload").SetShown(true);
  Piece("anm_", "_loader").Stop().SetShown(false);
}

void RechargeButtonLookImpl::RunClock(double share, double seconds) {
  // `share` is what is still to run: 0.25 starts the dial at frame 2698.5 and covers the rest in
  // `seconds`, which is thus the time left and not that of a whole turn. A share above 1 starts at
  // frame 0.
  const double frame = std::max(0.0, 1 - share) * RELOAD_ANIM_FRAME_COUNT;
  Piece("anm_", "_active_timer").Set(Prop::Frame, frame).AnimateTo(Prop::Frame, RELOAD_ANIM_FRAME_COUNT, seconds);
}

void RechargeButtonLookImpl::ChargedAnim(bool audible, Callback on_end) {
  if (audible) platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_hinton");
  // The loader stays in view after its last frame until one of the Change methods hides it.
  Piece("anm_", "_loader").SetShown(true).PlaySequence("DoAnim", std::move(on_end));
}

void RechargeButtonLookImpl::StartAnimReloadBegin() {
  Piece("anm_", "_static").Stop().SetShown(false);
  const Obj close = Piece("anm_", "_close");
  // This piece hides itself when it is through, so no later call is needed to clear it.
  close.SetShown(true).PlaySequence("DoAnim", [close] { close.SetShown(false); });
}

Obj RechargeButtonLookImpl::Piece(std::string_view prefix, std::string_view suffix) const {
  // For a button "x", "obj_" and "_impl" give "obj_x_impl", so the scene has to follow this
  // naming.
  return obj(Join(prefix, base_.name(), suffix));
}
