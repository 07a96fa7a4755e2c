#pragma once

#include "shared/interface/inventory.h"
#include "shared/interface/item_panel.h"

// Animates the slots and arrows of the inventory bar or the item panel. Its objects are named after the base:
// "obj_int_inventory_btn_left", "spr_int_itempanel_btn_right_na". The looks of the two share it, each over the class
// that its own base asks for.
template <class Role>
class SlotBarLookImpl : public Role {
 public:
  struct Style {
    double item_scale = 1;
    double item_scale_focus = 1;
  };

  SlotBarLookImpl(const Widget& base, Style style) : Role(base), stem_(base.name()), style_(style) {}

  double item_scale() const override { return style_.item_scale; }

  void Bind(SlotBar& bar) override;
  void SetArrows(bool left, bool right) override;

  void ItemSet(const Obj& hub, int position, bool in_view) override;
  void ItemMoveAnim(const Obj& hub, int position, bool in_view, Callback on_end) override;
  void ItemHoverAnim(const Obj& holder, bool over, Callback on_end) override;
  void ItemDragAnim(const Obj& holder, const Obj& sub, Callback on_end) override;
  void ItemDropAnim(const Obj& holder, const Obj& sub, Callback on_end) override;

 protected:
  static constexpr double ITEM_MOVE_ANIM_TIME = 0.3;
  static constexpr double SHOW_POS_Y = 710;
  static constexpr double HIDE_POS_Y = 790;
  static constexpr double SHOW_ANIM_TIME = 0.4;

 private:
  std::string stem_;
  Style style_;
};

extern template class SlotBarLookImpl<InventoryLook>;
extern template class SlotBarLookImpl<ItemPanelLook>;

class ItemPanelLookImpl final : public SlotBarLookImpl<ItemPanelLook> {
 public:
  explicit ItemPanelLookImpl(const Widget& base)
      : SlotBarLookImpl(base, {.item_scale = 0.8, .item_scale_focus = 0.9}) {}

  void Slide(bool in, Callback on_end) override;
};
