/*
 * Turns the freezing mechanic off and on from the thermometer button. A switch first sets the
 * frost and blockers, then records the mode, relabels the button, plays a sound and starts or
 * stops the cloths. The button's handlers are bound anew at each switch, so that the next press
 * leads to the opposite mode.
 */
#include "levels/common/mask_switch.h"

#include "levels/common/captions.h"
#include "levels/common/mask.h"
#include "platform/cursor_manager.h"
#include "shared/audio.h"
#include "shared/dialogs/dialogs.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/modes.h"
#include "shared/profile_state.h"

namespace common_impl {

namespace {

void SetMode(Level& level, bool on) {
  // Recorded first, because the cloth activation below reads it to choose between blinking and
  // stopping.
  LogicServices(level).mask().record().gamemode_mask = on;
  ShowMaskMode(level, on);
  level.audio().PlaySfx(on ? "common/audio/aud_mask_fix" : "common/audio/aud_mask_mode_off");
  LogicServices(level).mask().MaskWarmClothActivateAll();
}

}  // namespace

void AddMaskNotices(Level& level) {
  // The handlers keep a reference to the level, which must outlive them.
  level.dialogs().AddNotice("mask", {.left = {"yes", [&level] { SwitchMaskOff(level); }}, .right = {"no"}});
  level.dialogs().AddNotice("mask_on", {.left = {"yes", [&level] { SwitchMaskOn(level); }}, .right = {"no"}});
}

void ShowMaskMode(Level& level, bool on) {
  level.obj("spr_int_button_thermometer")
      .SetActive(on)
      .OnPress([&level, on] { on ? SwitchMaskOff(level) : SwitchMaskOn(level); })
      .On(Trigger::Enter, [&level, on] {
        level.ui().PopupShow(on ? "str_mask_on" : "str_mask_off");
        level.modes().SetCursor(platform::Cursor::Hand);
        level.obj("spr_int_txt_add").SetAlp(1);
      });
  level.obj("spr_int_mask_light").SetShown(on);
  level.obj("txt_int_mask_on").SetAlp(on ? 1 : 0);
  level.obj("txt_int_mask_off").SetAlp(on ? 0 : 1);
}

void SetMaskFrozen(Level& level, bool frozen) {
  level.obj("anm_int_mask_back").SetAlp(frozen ? 1 : 0);
  level.obj("spr_int_mask_light").SetAlp(frozen ? 1 : 0);
  level.obj("obj_int_inventory_bbt").SetInput(frozen);
  for (const std::string& place : LogicServices(level).mask().list_mask_loc) level.obj(place).SetInput(frozen);
}

void SwitchMaskOff(Level& level) {
  MaskRecord& record = LogicServices(level).mask().record();
  record.clk_switch = true;
  record.mask_off = true;
  // Lifted at whatever step the gauge stands, or the blockers would go on taking presses with the
  // mechanic off.
  SetMaskFrozen(level, false);
  SetMode(level, false);
}

void SwitchMaskOn(Level& level) {
  const int step = LogicServices(level).mask().record().index;
  level.obj("spr_int_button_thermometer").SetColor({});
  // At step 3 three lines light up, nothing freezes and the caption warns; at step 1 there is
  // frost and the notice; from step 4 on neither message shows.
  for (int line = 1; line <= step; ++line) level.obj(Join("spr_int_button_thermometer_line_", line)).SetAlp(1);
  SetMaskFrozen(level, step <= Mask::COLDEST_STEP);
  SetMode(level, true);
  if (step == Mask::COLDEST_STEP) {
    level.dialogs().ShowNotice("mask_critic");
  } else if (step < Mask::WARM_STEP) {
    LogicServices(level).captions().ShowBbt("bbt_critic_temp_1");
  }
}

}  // namespace common_impl
