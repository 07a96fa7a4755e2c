/*
 * Offers a trip to the room named in Show and tells the hints when the offer ends. Show keeps the
 * room's name, because the press that leads to Travel comes later. A trip and a plain close both
 * go through Hide, whose end operation clears the hint marks after the fade.
 */
#include "interface/dialog_hint.h"

#include "levels/common/hints.h"
#include "platform/audio_mixer.h"
#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"

namespace {

constexpr double SHOW_ANIM_TIME = 0.3;

}  // namespace

DialogHint::DialogHint(Level& level, std::string name)
    : WithLogic(level, std::move(name)), panel_(obj("obj_int_dialog_hint_impl")), presence_(panel_) {}

void DialogHint::Init() {
  for (const char* control : {"obj_int_dialog_hint_teleport", "obj_int_dialog_hint_teleport_frame"}) {
    obj(control).OnPress([this] { Travel(); }).OnHover([this] { Hover(true); }, [this] { Hover(false); });
  }
  ui().BindButtonHover(obj("obj_int_dialog_hint_close").OnPress([this] { Hide(); }));
}

void DialogHint::Show(std::string_view target_room) {
  target_room_ = target_room;
  const std::string picture =
      Join("assets/levels/", read_state().current_slot().common.chapter, "/", target_room, "/miniback");
  // The room's own picture is used if it is found, and a common one otherwise.
  obj("spr_int_dialog_hint").SetRes(platform().pictures().Find(picture) ? picture : "art/miniback");
  // A room whose object name is "x" gets the title "pop_x" in standard progress and "pop_x_ce" in
  // any other.
  obj("txt_int_dialog_hint_room_name")
      .SetText(
          Join("pop_", GetObjectName(target_room), read_state().currentprogress == ProgressType::Std ? "" : "_ce"));
  panel_.SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, presence_.BeginShow(), Ease::Out);
  panel_.SetInput(true);
}

void DialogHint::Hide() {
  if (!presence_.wanted()) return;
  const Callback hidden = presence_.BeginHide([this] {
    hints().TravelDialogClosed();
    hint_markers().DeleteHintFx();
  });
  panel_.FadeTo(0, SHOW_ANIM_TIME, hidden, Ease::Out);
}

void DialogHint::Travel() {
  navigation().GotoRoom(target_room_);
  Hide();
  hints().TravelDialogClosed();
  platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_teleport");
}

void DialogHint::Hover(bool on) {
  platform().cursors().Set(on ? platform::Cursor::Hand : platform::Cursor::Default);
  // Only the glow depends on the performance mode; the cursor changes regardless. When on is false
  // so is the result, whatever the mode, so leaving fades the glow out.
  const bool glow = on && platform().display().performance_mode() == platform::PerformanceMode::Full;
  FadeFocus(obj("obj_int_dialog_anims"), glow);
  FadeFocus(obj("anm_int_dialog_hint_room_name"), glow);
}
