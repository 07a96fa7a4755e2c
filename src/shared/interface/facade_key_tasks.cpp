/*
 * Keeps the current key task in the saved state and shows it on the task button and the task card.
 * Adding a task stores its name, and finishing it stores "none", which KeyUpdate passes to the
 * button as a false flag.
 */
#include "shared/interface/interface.h"
#include "shared/interface/widget_roles.h"
#include "shared/profile_state.h"

namespace {

constexpr const char* NO_TASK = "none";

// The task is kept for the whole profile, so a replay in a level without the task widgets must not touch it.
void SetCurrentTask(Interface& ui, std::string_view task) {
  // One of the two widgets is enough for the task to be stored.
  if (!ui.Find<Widget>(InterfaceWidget::Button_Task) && !ui.Find<Widget>(InterfaceWidget::Dialog_Task)) return;
  ui.state().task_current = task;
  ui.KeyUpdate();
}

}  // namespace

void Interface::KeyTaskAdd(std::string_view task, Callback func_end) {
  SetCurrentTask(*this, task);
  DialogTaskShow(task, TaskState::NewTask, std::move(func_end));
}

void Interface::KeyTaskDone(std::string_view task, bool runtime, Callback func_end) {
  // Without `runtime` the task ends silently: no card appears, and `func_end` is dropped without
  // running.
  if (runtime) DialogTaskShow(task, TaskState::DoneTask, std::move(func_end));
  SetCurrentTask(*this, NO_TASK);
}

void Interface::KeyUpdate() {
  if (auto* button = Ask<TaskButton>(InterfaceWidget::Button_Task))
    button->Update(read_state().task_current != NO_TASK, read_state().task_current);
}

void Interface::DialogTaskShow(std::string_view task, TaskState state, Callback func_end) {
  if (auto* card = Ask<TaskCard>(InterfaceWidget::Dialog_Task))
    card->Show({std::string(task), state, std::move(func_end)});
}

void Interface::DialogTaskHide() {
  if (auto* card = Ask<TaskCard>(InterfaceWidget::Dialog_Task)) card->Hide();
}
