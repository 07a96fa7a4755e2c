/*
 * Places the button in the inventory bar and makes a press on it drag a separate lens, whose drag
 * events are passed on to the loupe.
 */
#include "interface/device_button.h"

#include "levels/common/loupe.h"
#include "platform/audio_mixer.h"
#include "platform/pointer_input.h"
#include "shared/interface/interface.h"

void DeviceButton::Init() {
  const Obj lens = obj("obj_int_button_apparat_drag");
  lens.On(Trigger::DragStart, [this] { loupe().LoupeStartDrag(); })
      .On(Trigger::DragStep, [this] { loupe().LoupeDrag(); })
      .On(Trigger::Drop, [this, lens] {
        loupe().LoupeDragDrop();
        // The drag has moved the lens, so it goes back to its parent's origin, ready for the next
        // one.
        lens.SetPos({});
      });

  const Obj focus = obj("spr_int_button_apparat_focus");
  const auto enter = [this, focus] {
    platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_guidance");
    ui().ButtonMouseEnterAnim(focus);
    ui().InventoryOpen();
  };
  const auto leave = [this, focus] {
    ui().ButtonMouseLeaveAnim(focus);
    ui().InventoryClose();
  };
  obj("obj_int_button_apparat")
      .AttachTo(obj("obj_int_inventory_impl"))
      .OnPress([this, lens] { platform().pointer().StartDrag(lens); })
      .OnHover(enter, leave);
}
