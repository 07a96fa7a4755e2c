#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/search_records.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/slot_bar.h"

// What the item panel asks of its look besides a slot bar's.
class ItemPanelLook : public SlotBarLook {
 public:
  using SlotBarLook::SlotBarLook;

  // From one end of the way to the other, wherever the panel stands.
  virtual void Slide(bool in, Callback on_end) = 0;
};

// The row of items that an item-placement search wants put in their places. It borrows them from the scene.
class ItemPanel final : public SlotBar {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::ItemPanel;
  ItemPanel(Level& level, std::string name, const MakeLook<ItemPanelLook, ItemPanel>& make_look)
      : SlotBar(level, std::move(name)), look_(make_look(*this)) {}

  void Show(std::vector<HoPanelItem> items);
  void Hide();
  void DeleteObject(const std::string& item);
  // Marks one of the items whose target takes input, and that target.
  void ShowHoHint();
  // Announces the search's end if the panel is shown and empty.
  void TryCompleteHo();

 private:
  SlotBarLook& look() const override { return *look_; }
  void Init() override;
  void ReturnItems();

  std::unique_ptr<ItemPanelLook> look_;
  ShowHide presence_{obj("obj_int_itempanel_impl")};
  std::vector<HoPanelItem> ho_items_;  // those that stand in the panel, until it has slid away
  Obj items_hub_;
};
