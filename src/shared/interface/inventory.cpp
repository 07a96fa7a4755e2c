#include "shared/interface/inventory.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/module_loader.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"

namespace {

constexpr double HIDE_CHECK_DELAY = 0.1;
constexpr double AUTO_CLOSE_TIME = 10;

}  // namespace

void Inventory::Init() {
  look_->Load();
  look_->Bind(*this);
  obj("spr_int_inventory").OnPress([this] { Show(true); });
  scene().Create(Kind::Timer, "int_inventory_timer_active_portable", root());
  Listen<Command_Inventory_IncreaseZ>([this](const auto&) { root().SetPosZ(root().pos_z() + 1); });
  Listen<Command_Inventory_DecreaseZ>([this](const auto&) { root().SetPosZ(root().pos_z() - 1); });
}

int Inventory::count(std::string_view item) const {
  const auto found = entries_.find(item);
  return found == entries_.end() ? 0 : found->second.count;
}

void Inventory::AddObject(const std::string& item, const Obj& game_object, Callback on_arrival, Kind picture_kind) {
  game_object.SetInput(false);
  if (platform().loader().IsLevelLoading()) game_object.Delete();

  InventoryEntry& entry = entries_[item];
  entry.func = std::move(on_arrival);
  if (++entry.count == 1) {
    AddSlot(item, true, SavedPlaceOf(item));
    KeepOrder();
  } else {
    ScrollTo(item);
  }

  if (game_object.Exists()) {
    FlyIn(item, game_object, picture_kind);
  } else {
    Arrive(item);
  }
  Show();
  MoveObjects();
}

// While a save is being rebuilt, an item takes its place in the row that play left, among the items that are back
// already; one that the save does not place, because it is to go again or the save is older than its row, goes last.
size_t Inventory::SavedPlaceOf(std::string_view item) const {
  const auto& order = read_state().current_slot().common.inventory;
  if (!platform().loader().IsLevelLoading() || !order) return SIZE_MAX;
  const auto rank = [&order](std::string_view name) { return std::ranges::find(*order, name) - order->begin(); };
  const std::vector<std::string> held = items();
  const auto after = std::ranges::find_if(held, [&](const std::string& other) { return rank(other) > rank(item); });
  return static_cast<size_t>(after - held.begin());
}

// What the rebuilding puts back is in the save already, which has the row that it is heading for.
void Inventory::KeepOrder() {
  if (!platform().loader().IsLevelLoading()) state().current_slot().common.inventory = items();
}

void Inventory::FlyIn(const std::string& item, const Obj& game_object, Kind picture_kind) {
  // The count starts afresh after a removal, perhaps while an earlier copy is still in the air.
  const auto flight_name = [&](int number) { return Join("fly_int_inventory_", GetObjectName(item), "_", number); };
  int number = count(item);
  while (scene().Exists(flight_name(number))) ++number;

  const Obj flight = scene().Create(Kind::Group, flight_name(number), ui().top());
  flight.SetInput(false).SetPos(game_object.ScreenPos());
  game_object.AttachTo(flight).SetPos({});
  ++fly_ins_;
  look_->ItemFlyAnim(flight, obj(item), SlotPart("sub", item), count(item) == 1, picture_kind, [=, this] {
    OnAnimEnd();
    flight.Delete();
    --fly_ins_;
    Arrive(item);
    RequestHide();
  });
}

void Inventory::Arrive(const std::string& item) {
  const auto found = entries_.find(item);
  if (found == entries_.end()) return;
  if (const Callback func = found->second.func) func();  // a copy: it may remove its entry
}

void Inventory::DeleteObject(const std::string& item) {
  if (entries_.erase(item) == 0) return;
  if (IsDragged(item)) hold_open_ = false;
  RemoveSlot(item);
  KeepOrder();
  obj(item).AttachTo(obj("int_inventory_items_hub"));
  RequestHide();
}

void Inventory::ArrowClick(Side side) {
  if (objects_moving_ || !Scroll(side)) return;
  audio().PlaySfx("common/audio/aud_click_menu");
  MoveObjects();
}

// The move shares its timer with the hide check, so that scrolling or adding keeps the bar open.
void Inventory::MoveObjects() {
  objects_moving_ = true;
  SlotBar::MoveObjects();
  obj("tmr_int_inventory_items_move").StartTimer(look_->item_move_anim_time(), [this] { OnMoved(); });
}

void Inventory::Show(bool hold_open) {
  if (opened_ || !(hold_open || !autohide_ || fly_ins_ > 0 || IsItemAway())) return Hide();
  hold_open_ = hold_open;
  opened_ = opening_ = true;
  obj("spr_int_inventory").SetInput(false);
  StartAutoClose();
  ShowAnim();
}

void Inventory::ShowAnim() {
  look_->ShowAnim([this] { OnAnimEnd(); });
}

void Inventory::OnAnimEnd() {
  if (!std::exchange(opening_, false)) return;
  StartAutoClose();
  obj("spr_int_inventory").SetInput(true);
}

void Inventory::StartAutoClose() {
  obj("int_inventory_timer_active_portable").StartTimer(AUTO_CLOSE_TIME, [this] { Hide(); });
}

void Inventory::Hide() {
  hold_open_ = false;
  RequestHide();
}

void Inventory::RequestHide() {
  obj("tmr_int_inventory_items_move").StartTimer(HIDE_CHECK_DELAY, [this] { StartHide(); });
}

void Inventory::StartHide() {
  if (!opened_ || !autohide_ || opened_for_taskheader_ || hold_open_ || fly_ins_ > 0 || IsItemAway()) return;
  opened_ = false;
  look_->HideAnim([this] { OnAnimEnd(); });
}

void Inventory::SetAutohide(bool value, bool force) {
  autohide_ = value;
  if (value || !force) return;
  opened_ = true;
  look_->ForceShow();
  OnAnimEnd();  // of the slide that this may have cut short
}

void Inventory::ShowForTaskHeader() {
  opened_ = opened_for_taskheader_ = true;
  ShowAnim();
}

void Inventory::HideForTaskHeader() {
  opened_ = opened_for_taskheader_ = false;
  look_->HideAnim([this] { OnAnimEnd(); });
}
