#include <algorithm>

#include "platform/messages.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/interface/inventory.h"
#include "shared/interface/item_panel.h"
#include "shared/interface/task_header.h"
#include "shared/interface/task_panel.h"
#include "shared/locks.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

std::string SceneName(const Interface& ui) { return GetObjectName(ui.room().shown()); }

ProgressEntry& WinEntry(const Interface& ui) { return ui.progress().Entry("win_" + SceneName(ui)); }

// At the last find, so that a game that is closed during the animations resumes outside the search.
void RecordWin(const Interface& ui) {
  WinEntry(ui).done = true;
  ui.progress().slot().common.currentroom = ui.chapter().relation("ho_" + SceneName(ui)).exitroom;
}

// There the inventory bar stays away after a search's task list; after the item panel it comes back, and the mystery
// room's hub hides it again when it is entered.
bool InMysteryRoom(const Interface& ui) {
  return ui.read_state().currentprogress == ProgressType::Scr ||
         ui.read_state().current_slot().common.chapter == "levelscr";
}

// A search's panel takes the place of the inventory bar, and the player may zoom into the scene. With the task
// header the bar is not faded: it stays in place behind the panel, but out of sight, since its padlock and top edge
// stand out over the panel; the header's inventory tab brings it back in front.
void SetSearching(Interface& ui, bool searching, bool fade_bar = true) {
  ui.WidgetSetInput(InterfaceWidget::Inventory, !searching);
  if (fade_bar) ui.WidgetSetVisible(InterfaceWidget::Inventory, !searching, !ui.Find<TaskHeader>());
  ui.platform().bus().Send(platform::AllowLevelZoom{searching});
}

void ApplySavedProgress(const ProgressEntry& saved, HoTask& task) {
  const auto unmark = saved.unmark.find(task.name);
  if (unmark != saved.unmark.end() && unmark->second) task.marked = false;
  task.count = std::max<int>(0, task.count - std::ranges::count(saved.found, task.name, &FoundEntry::task));
}

}  // namespace

void Interface::TaskPanelShow(std::vector<HoTask> tasks) {
  SetSearching(*this, true);
  ProgressEntry& win = WinEntry(*this);
  taskpanel_countdown_ = 0;
  for (HoTask& task : tasks) {
    if (win.start) ApplySavedProgress(win, task);
    task.name = TaskPanelGetTaskId(SceneName(*this), task.name);
    taskpanel_countdown_ += task.count;
  }
  win.start = true;

  if (auto* header = Find<TaskHeader>()) {
    header->Show();
    if (auto* bar = Find<Inventory>()) bar->ShowForTaskHeader();
  }
  if (auto* list = Find<TaskPanel>()) list->Show(std::move(tasks));
}

void Interface::TaskPanelHide() {
  SetSearching(*this, false, !InMysteryRoom(*this));
  if (auto* header = Find<TaskHeader>()) {
    header->Hide();
    if (auto* bar = Find<Inventory>()) bar->HideForTaskHeader();
  }
  if (auto* list = Find<TaskPanel>()) list->Hide();
}

void Interface::TaskPanelTaskComplete(std::string_view scene_name, std::string_view task, std::string_view object,
                                      bool no_anim) {
  if (--taskpanel_countdown_ == 0) {
    RecordWin(*this);
    locks().Lock(true);  // until the search is wrapped up
  }
  if (auto* list = Find<TaskPanel>()) list->CompleteTask(TaskPanelGetTaskId(scene_name, task), obj(object), no_anim);
}

void Interface::TaskPanelTaskMark(std::string_view scene_name, std::string_view task) {
  if (auto* list = Find<TaskPanel>()) list->SetTaskMark(TaskPanelGetTaskId(scene_name, task), true);
}

void Interface::TaskPanelTaskUnmark(std::string_view scene_name, std::string_view task) {
  if (auto* list = Find<TaskPanel>()) list->SetTaskMark(TaskPanelGetTaskId(scene_name, task), false);
}

void Interface::TaskPanelHoHintShow() {
  if (auto* list = Find<TaskPanel>()) list->ShowHoHint();
}

std::vector<HoTask> Interface::TaskPanelTasks() const {
  const auto* list = Find<TaskPanel>();
  return list ? list->tasks() : std::vector<HoTask>{};
}

void Interface::HideTextPanel(std::string_view scene_name) {
  if (auto* list = Find<TaskPanel>()) list->look().HideTextPanel(scene_name);
}

void Interface::ShowTextPanel(std::string_view scene_name) {
  if (auto* list = Find<TaskPanel>()) list->look().ShowTextPanel(scene_name);
}

void Interface::ItemPanelItemAdd(std::vector<HoPanelItem>& items, std::string_view item,
                                 std::string_view target) const {
  const std::string stem = Join(SceneName(*this), "_", item);
  if (std::ranges::count(WinEntry(*this).found, "itm_" + stem, &FoundEntry::item) > 0) return;
  items.push_back({"itm_" + stem, target.empty() ? "obj_" + stem : std::string(target)});
}

void Interface::ItemPanelShow(std::vector<HoPanelItem> items) {
  itempanel_countdown_ = std::ssize(items);
  SetSearching(*this, true);
  if (auto* panel = Find<ItemPanel>()) panel->Show(std::move(items));
}

void Interface::ItemPanelHide() {
  SetSearching(*this, false);
  if (auto* panel = Find<ItemPanel>()) panel->Hide();
}

void Interface::ItemPanelItemRemove(std::string_view item_object) {
  if (auto* panel = Find<ItemPanel>()) panel->DeleteObject(std::string(item_object));
  if (--itempanel_countdown_ == 0) RecordWin(*this);
}

void Interface::ItemPanelHoHintShow() {
  if (auto* panel = Find<ItemPanel>()) panel->ShowHoHint();
}

void Interface::ItemPanelTryToComplete() {
  if (auto* panel = Find<ItemPanel>()) panel->TryCompleteHo();
}

void Interface::ItemShowObject(std::string_view item_object) {
  if (auto* panel = Find<ItemPanel>()) panel->ShowObject(item_object);
}
