#pragma once

#include "interface/slot_bar_look.h"
#include "levels/common/module.h"

// The inventory bar's slides, and the fly-in of what the player picks up.
class InventoryLook final : public WithLogic<SlotBarLook> {
 public:
  explicit InventoryLook(const Widget& base) : WithLogic(base, Style{.item_scale = 0.64, .item_scale_focus = 0.75}) {}

  // From wherever the bar stands.
  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void ForceShow();

  // In a flash, the scene object in the flight group turns into the item's picture, which flies to the slot's sub-hub.
  // The slot of a first copy stays empty until then.
  void ItemFlyAnim(const Obj& flight, const Obj& item, const Obj& sub, bool first_copy, Kind picture_kind,
                   Callback on_end);
  void ItemStartDrag();

 private:
  void Init() override;
};
