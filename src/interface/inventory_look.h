#pragma once

#include "interface/slot_bar_look.h"
#include "levels/common/module.h"

// The inventory bar's slides, and the fly-in of what the player picks up.
class InventoryLookImpl final : public WithLogic<SlotBarLookImpl<InventoryLook>> {
 public:
  explicit InventoryLookImpl(const Widget& base)
      : WithLogic(base, Style{.item_scale = 0.64, .item_scale_focus = 0.75}) {}

  double item_move_anim_time() const override { return ITEM_MOVE_ANIM_TIME; }

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;
  void ForceShow() override;

  void ItemFlyAnim(const Obj& flight, const Obj& item, const Obj& sub, bool first_copy, Kind picture_kind,
                   Callback on_end) override;
  void ItemStartDrag() override;

 private:
  void Init() override;
};
