/*
 * Shows the auto-hide state on the padlock and sends its presses out as an event.
 */
#include "shared/interface/button_lock.h"

#include "shared/interface/interface.h"
#include "shared/messages.h"

void ButtonLock::Init() {
  look_.Load();
  root().AttachTo(obj("obj_int_inventory_lock"));
  obj("obj_int_button_lock").OnPress([this] { MouseDown(); });
}

void ButtonLock::SetLock(bool autohide) {
  state_lock_ = autohide;
  obj("spr_int_button_lock")
      .SetRes(autohide ? "assets/interface/resources/button_lock/lock_on"
                       : "assets/interface/resources/button_lock/lock_off");
}

void ButtonLock::MouseDown() {
  platform().bus().Send(Event_ButtonLock_Click{});  // comes back to SetLock with the new value
  // Read after Send, so this is the new value: switching auto-hide on closes the inventory, and
  // switching it off opens it.
  if (state_lock_) {
    ui().InventoryClose();
  } else {
    ui().InventoryOpen();
  }
}
