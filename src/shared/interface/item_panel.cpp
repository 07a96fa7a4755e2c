/*
 * Lends a search's scene items to a row of slots and takes them back. Show fills the row from a
 * list and slides it in, DeleteObject destroys an item together with its slot, and Hide slides the
 * row out and returns what is left once the slide has ended. The hint, the return and the
 * completion test all work from ho_items_, so it has to match the slots.
 */
#include "shared/interface/item_panel.h"

#include "platform/messages.h"
#include "platform/random.h"
#include "shared/messages.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace {

constexpr int FINISH_SEARCH_KEY = 32;  // the space bar, in cheat builds

}  // namespace

void ItemPanel::Init() {
  look_->Load();
  look_->Bind(*this);
  // Announces the end at once, without asking whether the panel is shown or empty.
  Listen<platform::DeveloperKey>([this](const auto& pressed) {
    if (pressed.key == FINISH_SEARCH_KEY && GetObjectPrefix(navigation().last_played()) == "ho") {
      platform().bus().Send(Event_DialogHo_Show{});
    }
  });
}

void ItemPanel::Show(std::vector<HoPanelItem> items) {
  // The items of a panel that has not finished sliding away.
  ReleaseItems();
  // Has to run before the next lines overwrite ho_items_ and items_hub_, since it needs the old
  // list and the old hub to put the items back.
  ReturnItems();

  ho_items_ = std::move(items);
  items_hub_ = obj(Join("obj_", GetObjectName(room().shown()), "_items")).AttachTo(obj("interface_hub"));
  for (const HoPanelItem& item : ho_items_) AddSlot(item.name, false);
  look_->Slide(true, presence_.BeginShow());
}

void ItemPanel::Hide() {
  if (!presence_.wanted()) return;
  ReleaseItems();
  // The items go back in the callback, so the row is still filled while it slides.
  look_->Slide(false, presence_.BeginHide([this] { ReturnItems(); }));
}

void ItemPanel::ReturnItems() {
  for (const HoPanelItem& item : ho_items_) {
    DismantleSlot(item.name);
    obj(item.name).AttachTo(items_hub_);
  }
  ho_items_.clear();
}

void ItemPanel::DeleteObject(const std::string& item) {
  if (!Holds(item)) return;
  RemoveSlot(item);
  obj(item).Delete();
  // An entry left here would be handed back to the hub by ReturnItems after its object was
  // deleted, and would keep TryCompleteHo from firing.
  std::erase_if(ho_items_, [&](const HoPanelItem& other) { return other.name == item; });
}

void ItemPanel::ShowHoHint() {
  if (!presence_.wanted()) return;
  std::vector<const HoPanelItem*> candidates;
  for (const HoPanelItem& item : ho_items_) {
    if (const Obj target = obj(item.hint); target.Exists() && target.input()) candidates.push_back(&item);
  }
  if (candidates.empty()) return;
  // Three candidates give a draw from 1 to 3, so an index from 0 to 2.
  const HoPanelItem& item = *candidates[platform().random().Int(1, std::ssize(candidates)) - 1];
  platform().bus().Send(
      Command_Effect_ShowHoHint{{HoHintPoint::At(obj(item.name), true), HoHintPoint::At(obj(item.hint))}});
}

void ItemPanel::TryCompleteHo() {
  // The list is also empty before the first Show and after a return, hence the test for a shown
  // panel.
  if (presence_.wanted() && ho_items_.empty()) platform().bus().Send(Event_DialogHo_Show{});
}
