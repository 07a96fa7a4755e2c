#pragma once

#include "shared/interface/slot_bar.h"

// Animates the slots and arrows of the inventory bar or the item panel. Its objects are named after the base:
// "obj_int_inventory_btn_left", "spr_int_itempanel_btn_right_na".
class SlotBarLook : public Look {
 public:
  static constexpr double ITEM_MOVE_ANIM_TIME = 0.3;

  struct Style {
    double item_scale = 1;
    double item_scale_focus = 1;
  };

  SlotBarLook(const Widget& base, Style style) : Look(base), stem_(base.name()), style_(style) {}

  double item_scale() const { return style_.item_scale; }

  void Bind(SlotBar& bar);
  void SetArrows(bool left, bool right);  // whether each is available
  // From one end of the way to the other, wherever the bar stands.
  void Slide(bool in, Callback on_end);

  // A slot that is out of view has shrunk and faded to nothing.
  void ItemSet(const Obj& hub, int position, bool in_view);
  void ItemMoveAnim(const Obj& hub, int position, bool in_view, Callback on_end);
  void ItemHoverAnim(const Obj& holder, bool over, Callback on_end);
  void ItemDragAnim(const Obj& holder, const Obj& sub, Callback on_end);
  void ItemDropAnim(const Obj& holder, const Obj& sub, Callback on_end);

 protected:
  static constexpr double SHOW_POS_Y = 710;
  static constexpr double HIDE_POS_Y = 790;
  static constexpr double SHOW_ANIM_TIME = 0.4;

 private:
  std::string stem_;
  Style style_;
};
