/*
 * Keeps the open windows in stack_ and animates them in and out over 0.3 s. Show shades the old
 * top and takes its input; Hide brightens whichever window is then on top. Input is given only
 * through GiveInputIfOnTop at the end of an animation, so a window takes no presses while it flies
 * in. The backdrop appears with the first window and fades with the last.
 */
#include "shared/interface/window_stack.h"

#include <algorithm>

#include "shared/interface/interface.h"

namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double BLACKBACK_ALPHA = 0.6;
constexpr double SHADE_RGB = 0.5;
constexpr std::string_view BACKDROP = "spr_int_window_blackback";

// The three channels run for the same time, so on_end hangs on blue alone and runs once.
void Tint(const Obj& window, double brightness, Callback on_end = {}) {
  window.AnimateTo(Prop::ColorR, brightness, SHOW_ANIM_TIME).AnimateTo(Prop::ColorG, brightness, SHOW_ANIM_TIME);
  window.AnimateTo(Prop::ColorB, brightness, SHOW_ANIM_TIME, std::move(on_end));
}

}  // namespace

// The windows hang beside the widget's root, so that a modal one shows even while the widgets are faded out.
void WindowStack::Init() { obj("int_window_hub").AttachTo(scene().interface_layer()).SetPosZ(root().pos_z()); }

bool WindowStack::IsOpen(std::string_view window_name) const {
  return std::ranges::count(stack_, window_name, &WindowRequest::window_name) > 0;
}

void WindowStack::Show(WindowRequest request) {
  if (IsOpen(request.window_name)) return;
  if (stack_.empty()) {
    obj(BACKDROP).SetLive(true).FadeTo(BLACKBACK_ALPHA, SHOW_ANIM_TIME);
  } else {
    Tint(obj(stack_.back().window_name).SetInput(false), SHADE_RGB);
  }

  const Obj window = obj(request.window_name).SetInput(false).AttachTo(obj("int_window_hub"));
  window.SetPos(request.pos_beg).MoveTo(request.pos_end, SHOW_ANIM_TIME, [this, window] {
    GiveInputIfOnTop(window.name());
  });
  window.SetScale(0).ScaleTo(1, SHOW_ANIM_TIME);
  // Alpha holds 0 for the first 0.15 s, then rises to 1 by 0.3 s.
  window.SetAlp(0).Animate(Prop::Alp, {{0, 0}, {SHOW_ANIM_TIME / 2, 0}, {SHOW_ANIM_TIME, 1, Ease::Out}});
  Tint(window, 1);  // it may have been closed while it was shaded
  stack_.push_back(std::move(request));
}

void WindowStack::Hide(std::string_view window_name) {
  const auto entry = std::ranges::find(stack_, window_name, &WindowRequest::window_name);
  if (entry == stack_.end()) return;
  const Obj window = obj(window_name).SetInput(false);
  // The way back is read from the entry, so this must come before the erase below.
  window.MoveTo(entry->pos_beg, SHOW_ANIM_TIME, [window] { window.Detach(); });
  window.ScaleTo(0, SHOW_ANIM_TIME).FadeTo(0, SHOW_ANIM_TIME / 2, {}, Ease::In);
  stack_.erase(entry);

  if (stack_.empty()) {
    const Obj backdrop = obj(BACKDROP);
    backdrop.FadeTo(0, SHOW_ANIM_TIME, [backdrop] { backdrop.SetLive(false); });
  } else {
    Tint(obj(stack_.back().window_name), 1, [this, top = stack_.back().window_name] { GiveInputIfOnTop(top); });
  }
}

// Another window may have opened, or this one closed, during the animation.
void WindowStack::GiveInputIfOnTop(const std::string& window_name) {
  if (!stack_.empty() && stack_.back().window_name == window_name) obj(window_name).SetInput(true);
}

bool WindowStack::GetIntShown() {
  if (stack_.empty()) return false;
  // Copied because on_back may hide this window, which would erase the entry and destroy the
  // callback while it runs.
  const WindowRequest top = stack_.back();
  if (top.on_back) {
    top.on_back();
  } else {
    Hide(top.window_name);
  }
  return true;
}
