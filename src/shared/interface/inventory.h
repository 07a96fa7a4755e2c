#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shared/interface/slot_bar.h"

// What the inventory bar asks of its look besides a slot bar's: its slides, and the flight of an item into it.
class InventoryLook : public SlotBarLook {
 public:
  using SlotBarLook::SlotBarLook;

  // Of a slot, to its new place.
  virtual double item_move_anim_time() const = 0;

  // From wherever the bar stands.
  virtual void ShowAnim(Callback on_end) = 0;
  virtual void HideAnim(Callback on_end) = 0;
  virtual void ForceShow() = 0;

  // In a flash, the scene object in the flight group turns into the item's picture, which flies to the slot's sub-hub.
  // The slot of a first copy stays empty until then.
  virtual void ItemFlyAnim(const Obj& flight, const Obj& item, const Obj& sub, bool first_copy, Kind picture_kind,
                           Callback on_end) = 0;
  virtual void ItemStartDrag() = 0;
};

// The bar that holds what the player has taken. A chapter load replays the adds and removals, and the save keeps only
// the row's order, which the replay would not bring back.
//
// An item is a picture of 100 units, named "inv_" and its own name, which the slot shows at 0.64 of that. It lies in
// the scene file of the chapter's inventory module, in the detached group "<chapter>_inv_hub", until the bar takes it.
// Its drop handler tries its uses, and its hover handlers show its name, the text "pop_inv_" and its own name. The
// template `item` in assets/art/items.xml makes all this, with a counter text or a plus mark where they are wanted.
class Inventory final : public SlotBar {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Inventory;
  Inventory(Level& level, std::string name, const MakeLook<InventoryLook, Inventory>& make_look)
      : SlotBar(level, std::move(name)), look_(make_look(*this)) {}

  // A further copy shares the slot of the first. Without a game object, or while the level loads, nothing flies and the
  // callback runs at once. An arrival runs the callback of the item's latest add.
  void AddObject(const std::string& item, const Obj& game_object, Callback on_arrival, Kind picture_kind);
  // Every copy goes. The item's object is kept, so that it can be added again.
  void DeleteObject(const std::string& item);
  int count(std::string_view item) const;

  // Requests: the bar opens when there is a reason to, and closes shortly afterwards unless something holds it open.
  // Asked to open when it is open, it tries to close.
  void Show(bool hold_open = false);
  void Hide();      // also lets go of the hold
  void ShowAnim();  // the slide alone
  void ArrowClick(Side side) override;

  void SetAutohide(bool value, bool force);
  bool GetAutohide() const { return autohide_; }
  bool opened() const { return opened_; }

  // Under the task header the bar stays open, behind or before the task list.
  void ShowForTaskHeader();
  void HideForTaskHeader();

 private:
  struct InventoryEntry {
    int count = 0;
    Callback func;
  };

  SlotBarLook& look() const override { return *look_; }
  void Init() override;
  void MoveObjects() override;
  void OnDragStarted() override { look_->ItemStartDrag(); }
  void OnFlownBack() override { Hide(); }
  void OnMoved() override { objects_moving_ = false; }
  void OnAnimEnd() override;

  size_t SavedPlaceOf(std::string_view item) const;
  void KeepOrder();
  void FlyIn(const std::string& item, const Obj& game_object, Kind picture_kind);
  void Arrive(const std::string& item);
  void RequestHide();
  void StartHide();
  void StartAutoClose();

  std::unique_ptr<InventoryLook> look_;
  std::map<std::string, InventoryEntry, std::less<>> entries_;
  int fly_ins_ = 0;
  bool autohide_ = true;
  bool opened_ = false;
  bool hold_open_ = false;
  bool opened_for_taskheader_ = false;
  bool objects_moving_ = false;
  bool opening_ = false;  // the backdrop takes no input until the first animation has ended
};
