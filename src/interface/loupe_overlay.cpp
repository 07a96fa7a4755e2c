#include "interface/loupe_overlay.h"

#include "levels/common/loupe.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace {

constexpr double FADE_TIME = 0.3;
constexpr double DARKENED = 0.3;
constexpr double HUM_FADE = 0.5;
constexpr const char* HUM_SOUND = "common/audio/level1/aud_device_env";

}  // namespace

void LoupeOverlay::Init() {
  root().SetPosZ(0);  // it belongs to the room, under the buttons
  loupe().show_overlay = [this] { Show(); };
  loupe().hide_overlay = [this] { Hide(); };
}

void LoupeOverlay::Show() {
  const std::string& shown = room().shown();
  if (GetObjectPrefix(shown) != "rm" || !ui().GetCurrentInv().empty()) return;
  if (navigation().IsInSubRoom()) navigation().CloseSubRoom();
  darkened_room_ = obj(shown);
  layer_ = scene().Exists(shown + "_loupe") ? obj(shown + "_loupe") : Obj();
  layer_.AttachTo(obj("obj_int_loupe")).SetLive(true);
  obj("obj_int_loupe").SetLive(true);
  locks().InterfaceSetVisible(false);
  Fade(1, DARKENED, [this] { audio().PlayAudio(AudioCategory::Env, HUM_SOUND, true, HUM_FADE); });
}

void LoupeOverlay::Hide() {
  if (!darkened_room_.Exists()) return;
  locks().InterfaceSetVisible(true);
  Fade(0, 1, [this] {
    audio().StopAudio(AudioCategory::Env, HUM_SOUND, HUM_FADE);
    layer_.Detach().SetLive(false);
    obj("obj_int_loupe").SetLive(false);
    darkened_room_ = {};
  });
}

void LoupeOverlay::Fade(double alp, double brightness, Callback on_end) {
  locks().Lock(true);
  ui().Lock(true, FADE_TIME);
  for (const Prop channel : {Prop::ColorR, Prop::ColorG, Prop::ColorB}) {
    darkened_room_.AnimateTo(channel, brightness, FADE_TIME, {}, Ease::Out);
  }
  const auto end = [this, on_end = std::move(on_end)] {
    locks().Lock(false);
    on_end();
  };
  obj("obj_int_loupe").FadeTo(alp, FADE_TIME, end, Ease::Out);
}
