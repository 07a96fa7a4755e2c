/*
 * Passes item, opening and autohide calls on to the inventory bar, and the complex item calls to
 * their own panel. If there is no bar, commands leave it out, the item list is empty and autohide
 * reads as on.
 */
#include "shared/core.h"
#include "shared/interface/button_lock.h"
#include "shared/interface/complex_inv.h"
#include "shared/interface/interface.h"
#include "shared/interface/inventory.h"
#include "shared/profile_state.h"

void Interface::InventoryItemAdd(std::string_view item, std::string_view game_object, Callback on_arrival,
                                 Kind picture_kind) {
  // While progress is being executed, the scene's object is deleted first; the lookup below then
  // works on the state after the deletion.
  if (core().stepper().is_progress_executing_now()) obj(game_object).Delete();
  // Without a bar `on_arrival` is dropped and does not run.
  if (auto* bar = Find<Inventory>()) {
    bar->AddObject(std::string(item), obj(game_object), std::move(on_arrival), picture_kind);
  }
}

void Interface::InventoryItemRemove(std::string_view item) {
  if (auto* bar = Find<Inventory>()) bar->DeleteObject(std::string(item));
}

void Interface::InventoryShowObject(std::string_view item) {
  if (auto* bar = Find<Inventory>()) bar->ShowObject(item);
}

std::vector<std::string> Interface::InventoryItems() const {
  const auto* bar = Find<Inventory>();
  return bar ? bar->items() : std::vector<std::string>{};
}

void Interface::InventoryOpen() {
  if (auto* bar = Find<Inventory>()) bar->Show(true);
}

void Interface::InventoryClose() {
  if (auto* bar = Find<Inventory>()) bar->Hide();
}

void Interface::InventoryShowAnim() {
  if (auto* bar = Find<Inventory>()) bar->ShowAnim();
}

void Interface::InventoryAutoHideSet(bool value, bool force) {
  if (auto* bar = Find<Inventory>()) bar->SetAutohide(value, force);
  // The padlock gets the same value as the bar, so changes should come through here to keep the
  // two in step.
  if (auto* button = Find<ButtonLock>()) button->SetLock(value);
}

bool Interface::InventoryAutoHideGet() const {
  const auto* bar = Find<Inventory>();
  return !bar || bar->GetAutohide();
}

void Interface::InventoryAutoHideLoad() { InventoryAutoHideSet(read_state().inventory_autohide, true); }

void Interface::ComplexInvShow(std::string_view item) {
  if (auto* panel = Find<ComplexInv>()) panel->Show(item);
}

void Interface::ComplexInvHide() {
  if (auto* panel = Find<ComplexInv>()) panel->Hide();
}

std::string Interface::GetCurrentComplexInv() const {
  const auto* panel = Find<ComplexInv>();
  // As with the close-up, a panel that is off the screen gives an empty name.
  return panel && panel->IsOnScreen() ? panel->GetCurrentName() : "";
}
