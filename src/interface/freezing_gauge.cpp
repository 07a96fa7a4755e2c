/*
 * Shows the temperature on a thermometer of five segments, and freezes the mask when the lowest
 * step is reached in mask mode. The state is in mask().record(), and the methods here change it or
 * redraw from it. MaskMinus and AnimMinus lower it, while AnimPlus, hooked into the mask, restores
 * it in full. MaskUpdate brings the segments, the frozen state and the scene's objects into line
 * with the record without playing the changes.
 */
#include "interface/freezing_gauge.h"

#include <algorithm>

#include "levels/common/captions.h"
#include "levels/common/mask.h"
#include "levels/common/mask_switch.h"
#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "shared/audio.h"
#include "shared/dialogs/dialogs.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/modes.h"

namespace {

constexpr int COLDEST_STEP = 1;
constexpr int WARNING_STEP = 3;
constexpr int WARMEST_STEP = 5;
constexpr int LOWERINGS_A_ROUND = 4;
constexpr double FADE_TIME = 0.3;
constexpr const char* WIND_SOUND = "common/audio/aud_mask_env";

std::string Segment(int number) { return Join("spr_int_button_thermometer_line_", number); }

}  // namespace

void FreezingGauge::Init() {
  mask().mask_update = [this] { MaskUpdate(); };
  mask().anim_plus = [this] { AnimPlus(); };
  common_impl::ShowMaskMode(level(), true);
  // The first switch is asked about; later ones are not.
  obj("spr_int_button_thermometer").OnPress([this] { dialogs().ShowNotice("mask"); }).On(Trigger::Leave, [this] {
    ui().PopupHide();
    modes().SetCursor(platform::Cursor::Default);
    obj("spr_int_txt_add").SetAlp(0);
  });
  WideScreenUpdate();
  Listen<platform::Relayout>([this](const auto&) { WideScreenUpdate(); });
}

void FreezingGauge::WideScreenUpdate() {
  const double offset = platform().display().wide_offset();
  // The root moves left by the offset and the backdrop's position grows by as much, which cancels
  // out for a child of the root.
  root().SetPosX(-offset);
  obj("anm_int_mask_back").SetPosX(platform::FIELD_CENTRE.x + offset);
}

void FreezingGauge::Show() {
  ui().Lock(true, FADE_TIME);
  obj("obj_int_mask").SetLive(true).Animate(Prop::Alp, {{0, 0}, {FADE_TIME, 1, Ease::Out}}, [this] {
    locks().Lock(false);
  });
}

void FreezingGauge::Hide() {
  ui().Lock(true, FADE_TIME);
  obj("obj_int_mask").Animate(Prop::Alp, {{0, 1}, {FADE_TIME, 0, Ease::Out}}, [this] {
    locks().Lock(false);
    obj("obj_int_mask").SetLive(false);
  });
}

void FreezingGauge::AnimPlus() {
  mask().record().index = WARMEST_STEP;
  Shake();
  for (int number = COLDEST_STEP + 1; number <= WARMEST_STEP; ++number) {
    // Segment 1 is left alone, as AnimMinus never takes the index below COLDEST_STEP. The others
    // start dark, wait 1.2 s and are lit by 1.5 s, when Shake comes to rest.
    obj(Segment(number)).Animate(Prop::Alp, {{0, 0}, {1.2, 0}, {1.5, 1}});
  }
  common_impl::SetMaskFrozen(level(), false);
  obj("anm_int_mask_back").Animate(Prop::Alp, {{0, 1}, {FADE_TIME, 0}}, [this] { StopWind(); });
  captions().ShowBbt("bbt_mask_warm");
}

void FreezingGauge::AnimMinus(int steps) {
  MaskRecord& record = mask().record();
  // Goes round from 1 to 4: 0 gives 1, 3 gives 4, and 4 gives 1 again.
  record.number = record.number % LOWERINGS_A_ROUND + 1;
  // Stops at 1: from 5, two steps give 3 and the warning below; from 2, three steps would give -1
  // and become 1, which freezes.
  record.index = std::max(record.index - steps, COLDEST_STEP);
  LightSegments(record.index);
  // Outside mask mode the loss is recorded and drawn, but nothing shakes, warns or freezes.
  if (!record.gamemode_mask) return;
  Shake();
  if (record.index == WARNING_STEP) captions().ShowBbt("bbt_critic_temp_1");
  if (record.index == COLDEST_STEP) Freeze();
}

void FreezingGauge::MaskMinus(std::string_view item, int steps) {
  // An item lowers the gauge once; a repeat ends here.
  if (mask().IsMaskDown(item)) return;
  mask().AddMaskDown(item);
  AnimMinus(steps);
  mask().MaskWarmClothActivateAll();
}

void FreezingGauge::Freeze() {
  common_impl::SetMaskFrozen(level(), true);
  obj("anm_int_mask_back").Animate(Prop::Alp, {{0, 0}, {FADE_TIME, 1}}, [this] {
    audio().PlayAudio(AudioCategory::Env, WIND_SOUND, true);
  });
  if (!mask().record().found.empty()) dialogs().ShowNotice("mask_critic");
  audio().PlaySfx("common/audio/aud_cold");
}

void FreezingGauge::MaskUpdate() {
  const MaskRecord& record = mask().record();
  LightSegments(record.index);
  if (record.clk_switch) common_impl::ShowMaskMode(level(), record.gamemode_mask);
  const bool frozen = record.gamemode_mask && record.index == COLDEST_STEP;
  common_impl::SetMaskFrozen(level(), frozen);
  if (!frozen) StopWind();

  for (const std::string& taken : record.found) {
    if (scene().Exists(taken)) obj(taken).Delete();
  }
  for (const std::string& room_name : mask().list_mask_rooms) {
    const std::string stem = Join("spr_", GetObjectName(room_name), "_cloth");
    // A room's cloth counts as taken when its name with "_warm" is in found. The loop above
    // deletes the cloth itself, and this one its shadow and the "_repl" object.
    if (std::ranges::count(record.found, stem + "_warm") == 0) continue;
    for (const char* part : {"_warm_shadow", "_repl"}) obj(stem + part).Delete();
  }
}

void FreezingGauge::LightSegments(int count) {
  for (int number = 1; number <= WARMEST_STEP; ++number) {
    // A fade from AnimPlus may still be running and would light the segment again, so it is
    // stopped before the opacity is set.
    obj(Segment(number)).StopAnimation(Prop::Alp).SetAlp(number <= count ? 1 : 0);
  }
}

void FreezingGauge::Shake() {
  constexpr Ease SOFT = Ease::InOut;
  obj("obj_int_thermometer")
      .Animate(Prop::Ang,
               {{0, 0}, {0.3, -0.1, SOFT}, {0.6, 0.1, SOFT}, {0.9, -0.1, SOFT}, {1.2, 0.1, SOFT}, {1.5, 0, SOFT}});
}

void FreezingGauge::StopWind() { audio().StopAudio(AudioCategory::Env, WIND_SOUND, 1); }
