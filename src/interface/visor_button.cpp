/*
 * Drives a button that toggles a view, or unfolds a message panel where the view is of no use. A
 * press runs through `MouseDownShow`, which folds an open panel first, and then `MouseDown`, which
 * asks `IsOfUse` and calls `switch_view`. `event_list` is looked up by room, while `show_`,
 * `panel_show_` and `view_shown_` track button, panel and view separately. The panel animations
 * hold the input lock from their start to their end callback.
 */
#include "interface/visor_button.h"

#include <cctype>

#include "levels/common/items.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "shared/audio.h"
#include "shared/locks.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

constexpr double POSITION = 790;
constexpr double NARROW_PANEL_SHIFT = 140;
constexpr double FADE_TIME = 0.3;
constexpr int LINES = 3;

}  // namespace

void VisorButton::Init() {
  for (const char* area : {"obj_int_button_visor_clk", "obj_int_button_visor_clk_show"}) {
    obj(area).OnPress([this] { MouseDownShow(); });
  }
  obj("obj_int_button_visor_exit").OnPress([this] { AnimHidePanel(false); });
  WideScreenUpdate();
  Listen<platform::Relayout>([this](const auto&) { WideScreenUpdate(); });
}

void VisorButton::WideScreenUpdate() {
  root().SetPosX(POSITION + platform().display().wide_offset());
  obj("obj_int_button_visor_ease_in_text").SetPosX(platform().display().widescreen() ? 0 : NARROW_PANEL_SHIFT);
}

void VisorButton::Show(bool fade) {
  if (!ShownRow()) {
    SetMarker(false);
    obj("obj_int_button_visor_close").SetAlp(0);
  }
  if (show_) return;
  const Obj body = obj("obj_int_button_visor").SetActive(true);
  const auto shown = [this, body] {
    show_ = true;
    // Ends a fade that may still be running from `Hide` and would go on changing the alpha.
    body.StopAnimation(Prop::Alp).SetInput(true).SetAlp(1);
  };
  if (!fade) return shown();
  body.Animate(Prop::Alp, {{0, 0}, {FADE_TIME, 1, Ease::Out}}, shown);
}

void VisorButton::Hide() {
  const Obj body = obj("obj_int_button_visor").SetInput(false);
  // Cleared before the fade ends, so that a `Show` in the meantime is not turned away.
  show_ = false;
  body.FadeTo(
      0, FADE_TIME, [body] { body.SetActive(false); }, Ease::InOut);
}

void VisorButton::CheckVisorActive() {
  const VisorRoom* row = ShownRow();
  // Leaves the marker as it is; `Show` clears it for a room without a row.
  if (!row) return;
  const std::string place = GetObjectName(room().shown());
  const auto& story = read_state().progress[ProgressType::Std].flags;
  const auto opened = story.find("opn_" + place);
  const bool used = progress().IsEventDone("clk_visor_" + place) || (opened != story.end() && opened->second.visor);
  SetMarker(progress().IsEventDone(row->start_event) && !used);
}

const VisorRoom* VisorButton::ShownRow() const {
  const auto row = event_list.find(GetObjectName(room().shown()));
  return row == event_list.end() ? nullptr : &row->second;
}

// The bonus chapter and the mystery room have no number, and no use for the visor.
bool VisorButton::IsOfUse() const {
  const VisorRoom* row = ShownRow();
  const std::string& chapter_name = progress().slot().common.chapter;
  if (!row || chapter_name.empty() || !std::isdigit(static_cast<unsigned char>(chapter_name.back()))) return false;
  // The last digit of the chapter name is taken as its number: with level 2, the visor can be of
  // use for names ending in 1 or 2, but not in 3.
  return row->level >= chapter_name.back() - '0' && progress().IsEventDone(row->start_event) &&
         !progress().IsEventDone(row->end_event);
}

void VisorButton::MouseDownShow() {
  items().HideDeployInv();
  if (panel_show_) {
    // Where the visor is of use, the press is carried on after the panel has folded; otherwise it
    // only folds the panel.
    AnimHidePanel(IsOfUse());
  } else {
    MouseDown();
  }
  audio().StopAudio(AudioCategory::Sfx, "common/audio/aud_global_task_print");
}

void VisorButton::MouseDown() {
  const bool active = IsOfUse();
  // An open view can still be closed after its use is over, so only opening is refused.
  if (!view_shown_ && !active) return AnimShowPanel(false);
  view_shown_ = !view_shown_;
  obj("obj_int_button_visor_close").SetAlp(view_shown_ ? 1 : 0);
  if (view_shown_) SetMarker(false);
  // An empty `std::function` would throw when called.
  if (switch_view) switch_view(view_shown_, active);
}

void VisorButton::AnimShowPanel(bool active) {
  if (panel_show_) return;
  locks().Lock(true);
  if (active) SetMarker(true);
  obj("obj_int_button_visor_panel_1").Animate(Prop::ScaleX, {{0, 0}, {1, 1}});
  // Waits one second for the first part to unfold, then stretches to 2 by 1.3 s. As the longer of
  // the two, it carries the callback that gives back the lock and marks the panel as open.
  obj("spr_int_button_visor_panel_2").Animate(Prop::ScaleX, {{0, 0}, {1, 0}, {1.3, 2}}, [this] {
    locks().Lock(false);
    SetPanelInput(true);
  });
  audio().PlaySfx("common/audio/aud_visor_need_scan");
  audio().PlaySfx("common/audio/aud_visor_menu_show");

  Line(1).SetText("str_int_button_visor_description_1").Animate(Prop::Alp, {{0, 0}, {0.5, 0}, {0.8, 1}});
  Line(2).SetText("str_int_button_visor_description_2");
  Line(3).SetText(active ? "str_int_button_visor_description_3" : "str_int_button_visor_not_description_3");
  for (const int line : {2, 3}) Line(line).Animate(Prop::Alp, {{0, 0}, {1.1, 0}, {1.3, 1}});
}

void VisorButton::AnimHidePanel(bool then_press) {
  locks().Lock(true);
  SetPanelInput(false);
  audio().PlaySfx("common/audio/aud_visor_menu_hide");
  for (int line = 1; line <= LINES; ++line) Line(line).StopAnimation(Prop::Alp).SetText("").SetAlp(0);
  obj("spr_int_button_visor_panel_2").Animate(Prop::ScaleX, {{0, 2}, {0.3, 0}});
  obj("obj_int_button_visor_panel_1").Animate(Prop::ScaleX, {{0, 1}, {0.3, 1}, {0.8, 0}}, [this, then_press] {
    // The lock is given back before the press is carried on, so `switch_view` is not called under
    // it.
    locks().Lock(false);
    if (then_press) MouseDown();
  });
}

void VisorButton::SetPanelInput(bool on) {
  panel_show_ = on;
  obj("obj_int_button_visor_clk_show").SetInput(on);
  obj("obj_int_button_visor_exit").SetInput(on);
  obj("spr_int_button_visor_window_close").SetAlp(on ? 1 : 0);
}

void VisorButton::SetMarker(bool on) {
  obj("spr_int_button_visor").SetAlp(on ? 1 : 0);
  obj("anm_int_button_visor").SetAlp(on ? 1 : 0).SetActive(on).SetPlaying(on);
}
