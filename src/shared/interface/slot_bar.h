#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/widget.h"

class SlotBar;

// What a slot bar asks of its look: the arrows, and the slots' places, hover and flights. The looks of the inventory
// bar and of the item panel add what each of those asks.
class SlotBarLook : public Look {
 public:
  using Look::Look;

  // Of an item in its slot.
  virtual double item_scale() const = 0;

  virtual void Bind(SlotBar& bar) = 0;
  virtual void SetArrows(bool left, bool right) = 0;  // whether each is available

  // A slot that is out of view has shrunk and faded to nothing.
  virtual void ItemSet(const Obj& hub, int position, bool in_view) = 0;
  virtual void ItemMoveAnim(const Obj& hub, int position, bool in_view, Callback on_end) = 0;
  virtual void ItemHoverAnim(const Obj& holder, bool over, Callback on_end) = 0;
  virtual void ItemDragAnim(const Obj& holder, const Obj& sub, Callback on_end) = 0;
  virtual void ItemDropAnim(const Obj& holder, const Obj& sub, Callback on_end) = 0;
};

// A scrolling row of items that the player drags into the scene: what the inventory bar and the item panel share.
// The item "inv_key" of the bar "int_inventory" stands in three nested groups: "hub_int_inventory_key" slides along the
// row, "sub_int_inventory_key" is where flights land, and "itm_int_inventory_key" travels with the pointer. The bar
// wraps the item's own drag and hover handlers, and leaves it to the item to decide what a drop means.
class SlotBar : public Widget {
 public:
  enum class Side { Left, Right };

  std::vector<std::string> items() const;  // in slot order
  bool Holds(std::string_view item) const { return IndexOf(item) >= 0; }

  // Scrolls until the item is in view.
  void ShowObject(std::string_view item);
  // Scrolls by one slot, if there is anything to see that way.
  virtual void ArrowClick(Side side);

 protected:
  using Widget::Widget;

  // The look is held by the derived class, which asks more of it than the row does.
  virtual SlotBarLook& look() const = 0;

  // A new slot, at the row's end unless it is to stand before another. With `scroll` the window moves on to the row's
  // end, and the others have to be moved.
  void AddSlot(std::string_view item, bool scroll, size_t at = SIZE_MAX);
  // Closes the gap, and leaves the item detached with its own handlers.
  void RemoveSlot(std::string_view item);
  // Gives every item its handlers back and forgets the row. The slots' objects stay until they are dismantled.
  void ReleaseItems();
  void DismantleSlot(std::string_view item);

  // Each is true when the window has moved, and the row has to be arranged.
  bool ScrollTo(std::string_view item);
  bool Scroll(Side side);
  // Slides every slot to its place and brings the arrows in line.
  virtual void MoveObjects();

  // "hub", "sub" or "itm".
  Obj SlotPart(std::string_view prefix, std::string_view item) const;
  bool IsItemAway() const;  // dragged, or flying back
  bool IsDragged(std::string_view item) const { return dragging_object_ == item; }

  virtual void OnDragStarted() {}
  virtual void OnFlownBack() {}
  virtual void OnMoved() {}
  virtual void OnAnimEnd() {}  // of any slot, before the hooks above

 private:
  static constexpr std::array WRAPPED{Trigger::DragStart, Trigger::Drop, Trigger::Enter, Trigger::Leave};

  struct Slot {
    std::string item;
    std::array<Handler, WRAPPED.size()> own;
    bool flying_back = false;
  };

  int IndexOf(std::string_view item) const;  // -1 when it is not held
  int visible_slots() const;
  int PositionOf(int index) const;  // -1 and the number of visible slots are the parking places beside the row
  bool IsParked(int position) const { return position < 0 || position == visible_slots(); }
  void UpdateArrows();

  void Wrap(Slot& slot);
  void Unwrap(const Slot& slot);
  void CallOwn(std::string_view item, Trigger trigger);
  void StartDrag(const std::string& item);
  void StopDrag(const std::string& item);
  void FlyBack(const std::string& item);
  void EndDrag();
  void Hover(const std::string& item, bool over);

  std::vector<Slot> slots_;
  int left_object_index_ = 0;
  std::string dragging_object_;
};
