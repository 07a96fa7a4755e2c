/*
 * Carries out on screen what the inventory bar and the item panel ask for. Bind passes arrow
 * presses on to the bar; the other methods place, scale and fade the objects handed to them, and
 * the caller says which positions are in view. Dragged and dropped items fly by way of the
 * platform's transporter.
 */
#include "interface/slot_bar_look.h"

#include "platform/item_transporter.h"
#include "shared/interface/interface.h"

namespace {

constexpr double ITEM_POSITION_OFFSET = 76;
constexpr double ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
// A panel that leaves fades on its way down, while the inventory bar fades in over its place.
constexpr double HIDE_FADE_TIME = 0.3;

}  // namespace

// The handlers keep a reference to the bar, so it must outlive them. The base class depends on the
// template parameter, so its members are found only through this->.
template <class Role>
void SlotBarLookImpl<Role>::Bind(SlotBar& bar) {
  for (const auto side : {SlotBar::Side::Left, SlotBar::Side::Right}) {
    const Obj arrow = this->obj(Join("obj_", stem_, side == SlotBar::Side::Left ? "_btn_left" : "_btn_right"));
    this->ui().BindButtonHover(arrow.OnPress([&bar, side] { bar.ArrowClick(side); }));
  }
}

template <class Role>
void SlotBarLookImpl<Role>::SetArrows(bool left, bool right) {
  for (const auto& [arrow, available] : {std::pair{"_btn_left", left}, std::pair{"_btn_right", right}}) {
    this->obj(Join("obj_", stem_, arrow)).SetInput(available);
    this->obj(Join("spr_", stem_, arrow, "_na")).SetVisible(!available);
  }
}

template <class Role>
void SlotBarLookImpl<Role>::ItemSet(const Obj& hub, int position, bool in_view) {
  hub.SetPosX(position * ITEM_POSITION_OFFSET).SetAlp(in_view ? 1 : 0).SetScale(in_view ? 1 : 0);
}

template <class Role>
void SlotBarLookImpl<Role>::ItemMoveAnim(const Obj& hub, int position, bool in_view, Callback on_end) {
  const double size = in_view ? 1 : 0;
  const Ease ease = in_view ? Ease::In : Ease::Out;
  // Scale, fade and move run together, but only the move carries on_end, so it is called once.
  // Position 3 ends at 3 * 76 = 228.
  hub.ScaleTo(size, ITEM_MOVE_ANIM_TIME, {}, ease)
      .FadeTo(size, ITEM_MOVE_ANIM_TIME, {}, ease)
      .AnimateTo(Prop::PosX, position * ITEM_POSITION_OFFSET, ITEM_MOVE_ANIM_TIME, std::move(on_end), Ease::InOut);
}

template <class Role>
void SlotBarLookImpl<Role>::ItemHoverAnim(const Obj& holder, bool over, Callback on_end) {
  const double scale = over ? style_.item_scale_focus : style_.item_scale;
  holder.ScaleTo(scale, ITEM_MOUSE_OVER_ANIM_TIME, std::move(on_end), Ease::InOut);
}

template <class Role>
void SlotBarLookImpl<Role>::ItemDragAnim(const Obj& holder, const Obj& sub, Callback on_end) {
  // A hover may still be scaling the holder, so that animation is stopped before the flight.
  this->platform().transporter().FlyInventoryToCursor(holder.StopAnimation(PropXy::Scale), sub, std::move(on_end));
}

template <class Role>
void SlotBarLookImpl<Role>::ItemDropAnim(const Obj& holder, const Obj& sub, Callback on_end) {
  this->platform().transporter().FlyCursorToInventory(holder, sub, style_.item_scale, std::move(on_end));
}

// The members are defined only in this source, so a further role needs a line here as well, or it
// will not link.
template class SlotBarLookImpl<InventoryLook>;
template class SlotBarLookImpl<ItemPanelLook>;

void ItemPanelLookImpl::Slide(bool in, Callback on_end) {
  if (in) {
    // An earlier slide out may have left the root transparent or still fading.
    root().StopAnimation(Prop::Alp).SetAlp(1);
  } else {
    root().FadeTo(0, HIDE_FADE_TIME);
  }
  // Both directions start from their full distance of 80, even if the slide before was cut short.
  root().SetPosY(in ? HIDE_POS_Y : SHOW_POS_Y);
  root().AnimateTo(Prop::PosY, in ? SHOW_POS_Y : HIDE_POS_Y, SHOW_ANIM_TIME, std::move(on_end), Ease::InOut);
}
