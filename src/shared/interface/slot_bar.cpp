/*
 * Keeps a row of slots and a window over it that starts at left_object_index_, and turns slot
 * indices into places on the screen. Scrolling and removal change the window first, and
 * MoveObjects then has the look slide the hubs. A drag runs from StartDrag to StopDrag, which lets
 * the item's own handler deal with the drop and sends the item home through FlyBack if the drag is
 * still on. dragging_object_ and the slots' flying_back tell the other methods which items are out
 * of their slots.
 */
#include "shared/interface/slot_bar.h"

#include <algorithm>
#include <utility>

#include "platform/cursor_manager.h"
#include "platform/debug_log.h"
#include "platform/game_config.h"
#include "platform/item_transporter.h"
#include "platform/pointer_input.h"

namespace {

constexpr double HOLDER_DEPTH = 13;

}  // namespace

std::vector<std::string> SlotBar::items() const {
  std::vector<std::string> names;
  for (const Slot& slot : slots_) names.push_back(slot.item);
  return names;
}

int SlotBar::IndexOf(std::string_view item) const {
  const auto found = std::ranges::find(slots_, item, &Slot::item);
  return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

int SlotBar::visible_slots() const { return platform().config().visible_inventory_slots; }

// With 5 visible slots and the window at 2, index 4 gives place 2, index 1 gives -1 and index 9
// gives 5, so slots out of view share the two parking places.
int SlotBar::PositionOf(int index) const { return std::clamp(index - left_object_index_, -1, visible_slots()); }

Obj SlotBar::SlotPart(std::string_view prefix, std::string_view item) const {
  return obj(Join(prefix, "_", name(), "_", GetObjectName(item)));
}

bool SlotBar::IsItemAway() const {
  return !dragging_object_.empty() || std::ranges::any_of(slots_, &Slot::flying_back);
}

// Slots.

void SlotBar::AddSlot(std::string_view item, bool scroll, size_t at) {
  // A place past the end is cut back to the end, so the default SIZE_MAX appends. The reference
  // holds only until slots_ changes again.
  Slot& slot = *slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(std::min(at, slots_.size())),
                              Slot{.item = std::string(item)});
  if (scroll) ScrollTo(slots_.back().item);
  Wrap(slot);

  // Each group becomes the parent of the next, so after the loop `parent` is the innermost one,
  // the holder that the item hangs in.
  Obj parent = obj("obj_" + name());
  for (const char* prefix : {"hub", "sub", "itm"}) {
    parent = scene().Create(Kind::Group, SlotPart(prefix, item).name(), parent);
  }
  const int position = PositionOf(IndexOf(item));
  look().ItemSet(SlotPart("hub", item), position, !IsParked(position));
  UpdateArrows();
  parent.SetPosZ(HOLDER_DEPTH).SetScale(look().item_scale());
  obj(item).AttachTo(parent).SetPos({}).SetInput(true);
}

void SlotBar::RemoveSlot(std::string_view item) {
  const int index = IndexOf(item);
  // An item's drop handler may remove its own slot. Ending the drag here lets StopDrag see that,
  // and it starts no flight for a slot that is gone.
  if (IsDragged(item)) EndDrag();
  Unwrap(slots_[index]);
  DismantleSlot(item);
  // An item that is parked on the left fills the gap before one on the right does.
  if (left_object_index_ > 0 && index < left_object_index_ + visible_slots()) --left_object_index_;
  // With 5 visible, the window at 2 and index 4 removed, the window is now at 1: the item of index
  // 1 comes in from the left, and those of 5 and 6 keep their places.
  slots_.erase(slots_.begin() + index);
  MoveObjects();
}

void SlotBar::ReleaseItems() {
  if (!dragging_object_.empty()) {
    // A copy, since EndDrag empties dragging_object_. The flight has to start before the row is
    // cleared, because FlyBack marks the item's slot.
    const std::string item = dragging_object_;
    EndDrag();
    FlyBack(item);
  }
  for (const Slot& slot : slots_) Unwrap(slot);
  slots_.clear();
  left_object_index_ = 0;
}

void SlotBar::DismantleSlot(std::string_view item) {
  const Obj holder = SlotPart("itm", item);
  platform().transporter().Stop(holder);
  obj(item).Detach();
  holder.Delete();  // by itself, since a flight takes it out of its hub
  SlotPart("hub", item).Delete();
}

// Scrolling.

void SlotBar::ShowObject(std::string_view item) {
  if (ScrollTo(item)) MoveObjects();
}

void SlotBar::ArrowClick(Side side) {
  if (Scroll(side)) MoveObjects();
}

bool SlotBar::ScrollTo(std::string_view item) {
  const int index = IndexOf(item);
  if (index < 0) return false;
  // The window moves no further than it must. With 5 visible and the window at 0, index 7 allows 3
  // to 7 and moves it to 3, while index 2 allows -2 to 2 and leaves it.
  const int left = std::clamp(left_object_index_, index - visible_slots() + 1, index);
  return std::exchange(left_object_index_, left) != left;
}

bool SlotBar::Scroll(Side side) {
  const bool left = side == Side::Left;
  if (left ? left_object_index_ == 0 : left_object_index_ + visible_slots() >= std::ssize(slots_)) return false;
  left_object_index_ += left ? -1 : 1;
  return true;
}

void SlotBar::MoveObjects() {
  UpdateArrows();
  for (int index = 0; const Slot& slot : slots_) {
    const int position = PositionOf(index++);
    // A leaving item passes over the arrow, and must not take the next press from it.
    SlotPart("sub", slot.item).SetInput(!IsParked(position));
    // Each slot has its own animation and callback, so OnMoved can run several times for one
    // scroll.
    look().ItemMoveAnim(SlotPart("hub", slot.item), position, !IsParked(position), [this] {
      OnAnimEnd();
      OnMoved();
    });
  }
}

void SlotBar::UpdateArrows() {
  look().SetArrows(left_object_index_ > 0, left_object_index_ + visible_slots() < std::ssize(slots_));
}

// Dragging.

void SlotBar::Wrap(Slot& slot) {
  const Obj object = obj(slot.item);
  // Read before the bar's handlers replace them, and kept in the order of WRAPPED, by which Unwrap
  // and CallOwn find them again.
  for (size_t i = 0; i < WRAPPED.size(); ++i) slot.own[i] = object.handler(WRAPPED[i]);
  object.SetDrag(true)
      .On(Trigger::DragStart, [this, item = slot.item] { StartDrag(item); })
      .On(Trigger::Drop, [this, item = slot.item] { StopDrag(item); })
      .OnHover([this, item = slot.item] { Hover(item, true); }, [this, item = slot.item] { Hover(item, false); });
}

void SlotBar::Unwrap(const Slot& slot) {
  for (size_t i = 0; i < WRAPPED.size(); ++i) obj(slot.item).On(WRAPPED[i], slot.own[i]);
}

void SlotBar::CallOwn(std::string_view item, Trigger trigger) {
  const int index = IndexOf(item);
  if (index < 0) return;
  // A copy, since the handler may remove its own slot.
  const Handler own = slots_[index].own[std::ranges::find(WRAPPED, trigger) - WRAPPED.begin()];
  own(obj(item));
}

void SlotBar::StartDrag(const std::string& item) {
  platform().cursors().Set(platform::Cursor::Null);
  // Set before the item's own handlers run, so that Hover and RemoveSlot already treat the item as
  // dragged.
  dragging_object_ = item;
  // A tap that opens or closes a compound item's close-up has done its work, and must not leave the item in the hand.
  if (obj(item).handler(Trigger::Press)) platform().pointer().DropAtRelease();
  obj(item).SetInput(false);
  look().ItemDragAnim(SlotPart("itm", item), SlotPart("sub", item), [this, item] {
    OnAnimEnd();
    obj(item).SetInput(true);
  });
  CallOwn(item, Trigger::Leave);  // its popup goes now: a drop may delete the item before the pointer has left it
  CallOwn(item, Trigger::DragStart);
  OnDragStarted();
}

void SlotBar::StopDrag(const std::string& item) {
  // Such a drop reaches neither the item's own handler nor FlyBack, so the flight under way is
  // left to finish.
  if (const int index = IndexOf(item); index >= 0 && slots_[index].flying_back) {
    platform().log().Write(Join("Drop ignored, the item is flying back: ", item));
    return;
  }
  // Taken before the own handler runs, which may end the drag. A drop without a drag on record
  // still reaches that handler, but leaves the item's input alone.
  const bool dragged = IsDragged(item);
  platform().transporter().Stop(SlotPart("itm", item));
  if (dragged) obj(item).SetInput(false);
  CallOwn(item, Trigger::Drop);
  platform().cursors().Set(platform::Cursor::Default);
  // A use that has taken the item out of the bar has ended the drag too.
  if (!IsDragged(item)) return;
  dragging_object_.clear();
  FlyBack(item);
}

void SlotBar::FlyBack(const std::string& item) {
  // The item must have a slot at this point, as the index is not tested. At the flight's end it is
  // looked up again, since the slot may have moved or gone by then.
  slots_[IndexOf(item)].flying_back = true;
  look().ItemDropAnim(SlotPart("itm", item), SlotPart("sub", item), [this, item] {
    OnAnimEnd();
    if (const int index = IndexOf(item); index >= 0) slots_[index].flying_back = false;
    obj(item).SetInput(true);
    OnFlownBack();
  });
}

void SlotBar::EndDrag() {
  // The pointer may hold some other object by now, whose drag must go on. The name is needed for
  // this test, so it is emptied only in the next step.
  if (platform().pointer().dragged() == obj(dragging_object_)) platform().pointer().StopDrag();
  platform().transporter().Stop(SlotPart("itm", std::exchange(dragging_object_, {})));
  platform().cursors().Set(platform::Cursor::Default);
}

void SlotBar::Hover(const std::string& item, bool over) {
  // While the item is out of its slot, the flights look after its scale.
  if (const int index = IndexOf(item); index >= 0 && !IsDragged(item) && !slots_[index].flying_back) {
    look().ItemHoverAnim(SlotPart("itm", item), over, [this] { OnAnimEnd(); });
  }
  CallOwn(item, over ? Trigger::Enter : Trigger::Leave);
}
