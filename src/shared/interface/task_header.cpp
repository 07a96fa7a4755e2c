/*
 * Switches the bottom of the screen between two tabs. Show, Hide and MouseDown all go through
 * BringToFront, which sets the inventory bar's input and sends the depth commands, with front_
 * remembering which tab is in front.
 */
#include "shared/interface/task_header.h"

#include <utility>

#include "shared/interface/interface.h"

void TaskHeader::Init() {
  look_->Load();
  look_->Bind([this](TaskHeaderTab tab) { MouseDown(tab); });
  presence_.Set(false);
}

void TaskHeader::Show() {
  if (presence_.wanted()) return;
  BringToFront(TaskHeaderTab::TaskPanel);
  look_->ShowAnim(presence_.BeginShow());
}

void TaskHeader::Hide() {
  if (presence_.state() == ShowHide::State::Hiding) return;
  BringToFront(TaskHeaderTab::TaskPanel);
  // BringToFront has just taken the bar's input away. It comes back when the hide ends, unless a
  // new show has overtaken it.
  look_->HideAnim(presence_.BeginHide([this] { ui().WidgetSetInput(InterfaceWidget::Inventory, true); }));
}

void TaskHeader::MouseDown(TaskHeaderTab tab) {
  if (!presence_.wanted()) return;
  BringToFront(tab);
  // Behind the task list the bar would still show its padlock over the list.
  ui().WidgetSetVisible(InterfaceWidget::Inventory, tab == TaskHeaderTab::Inventory);
  look_->ActivateAnim(tab);
}

// The inventory bar takes input only while it is in front.
void TaskHeader::BringToFront(TaskHeaderTab tab) {
  ui().WidgetSetInput(InterfaceWidget::Inventory, tab == TaskHeaderTab::Inventory);
  // The commands move by a step, not to a fixed depth, so repeating them for the same tab would
  // shift the bars further each time.
  if (std::exchange(front_, tab) == tab) return;
  if (tab == TaskHeaderTab::Inventory) {
    platform().bus().Send(Command_TaskPanel_DecreaseZ{});
    platform().bus().Send(Command_Inventory_IncreaseZ{});
  } else {
    platform().bus().Send(Command_TaskPanel_IncreaseZ{});
    platform().bus().Send(Command_Inventory_DecreaseZ{});
  }
}
