#include "levels/common/bonus_rooms.h"

#include "shared/interface/interface.h"
#include "shared/navigation.h"

namespace common_impl {
namespace {

constexpr double FADE = 0.3;

constexpr InterfaceWidget WIDGETS_OF_PLAY[] = {
    InterfaceWidget::BtnMenu,      InterfaceWidget::BtnHint,      InterfaceWidget::BtnSkip,
    InterfaceWidget::BtnInfo,      InterfaceWidget::BtnReset,     InterfaceWidget::Inventory,
    InterfaceWidget::TaskPanel,    InterfaceWidget::DialogHo,     InterfaceWidget::ItemPanel,
    InterfaceWidget::Popup,        InterfaceWidget::Window,       InterfaceWidget::Collectibles2,
    InterfaceWidget::Collectibles, InterfaceWidget::Achievements, InterfaceWidget::Morph,
    InterfaceWidget::Mask,         InterfaceWidget::BtnGuide,     InterfaceWidget::BtnMap,
    InterfaceWidget::Map,          InterfaceWidget::Deploy_Inv,   InterfaceWidget::Dialog_Hint,
    InterfaceWidget::Dialog_Task,  InterfaceWidget::Diary,
};

}  // namespace

bool BonusRooms::IsBonusRoom(std::string_view room) {
  return room == "rm_achievements" || room == "rm_collectibles" || room == "rm_collectibles2";
}

void BonusRooms::EnterBonusRm(std::string_view room) {
  SetInterfaceShown(false);
  // The caption bar lies above every page; a remark about the room would hide the page's title.
  ui().BBTHide();
  navigation().GotoRoom(room, RoomEntry::Visit);
}

void BonusRooms::ExitBonusRm() { SetInterfaceShown(true); }

void BonusRooms::SetInterfaceShown(bool shown) {
  for (const InterfaceWidget widget : WIDGETS_OF_PLAY) {
    ui().WidgetSetVisible(widget, shown, true, FADE);
    ui().WidgetSetInput(widget, shown);
  }
  // In a search the task list lies over the inventory bar, which would show through as both fade.
  if (GetObjectPrefix(navigation().last_played()) == "ho")
    obj("obj_int_inventory_impl").SetVisible(shown).SetInput(shown);
}

}  // namespace common_impl
