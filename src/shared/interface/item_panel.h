#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interface/slot_bar_look.h"
#include "shared/interface/search_records.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/slot_bar.h"

// The row of items that an item-placement search wants put in their places. It borrows them from the scene.
class ItemPanel final : public SlotBar {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::ItemPanel;
  ItemPanel(Level& level, std::string name) : SlotBar(level, std::move(name), look_) {}

  void Show(std::vector<HoPanelItem> items);
  void Hide();
  void DeleteObject(const std::string& item);
  // Marks one of the items whose target takes input, and that target.
  void ShowHoHint();
  // Announces the search's end if the panel is shown and empty.
  void TryCompleteHo();

 private:
  void Init() override;
  void ReturnItems();

  SlotBarLook look_{*this, {.item_scale = 0.8, .item_scale_focus = 0.9}};
  ShowHide presence_{obj("obj_int_itempanel_impl")};
  std::vector<HoPanelItem> ho_items_;  // those that stand in the panel, until it has slid away
  Obj items_hub_;
};
