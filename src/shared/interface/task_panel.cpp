/*
 * Counts finds against a list of tasks and picks what a hint shows. CompleteTask counts a find at
 * once and starts its animation, and EndCompleteTask then deletes the object, updates the line and
 * may announce the end of the search. collecting_ links the two, as it counts the finds between
 * them.
 */
#include "shared/interface/task_panel.h"

#include <algorithm>

#include "platform/debug_log.h"
#include "platform/module_loader.h"
#include "platform/random.h"
#include "shared/interface/interface.h"
#include "shared/interface/task_header.h"
#include "shared/location.h"
#include "shared/messages.h"
#include "shared/room_switcher.h"

void TaskPanel::Init() {
  look_->Load();
  Listen<Command_TaskPanel_IncreaseZ>([this](const auto&) { root().SetPosZ(root().pos_z() + 1); });
  Listen<Command_TaskPanel_DecreaseZ>([this](const auto&) { root().SetPosZ(root().pos_z() - 1); });
}

int TaskPanel::LineOf(std::string_view task_id) const {
  const auto found = std::ranges::find(tasks_, task_id, &HoTask::name);
  return found == tasks_.end() ? 0 : static_cast<int>(found - tasks_.begin()) + 1;
}

void TaskPanel::Show(std::vector<HoTask> tasks) {
  tasks_ = std::move(tasks);
  look_->ClearLines();
  for (int line = 1; HoTask & task : tasks_) {
    task.collected = 0;
    // A count of 0 means that nothing was left to find on entry, so the line starts as done.
    task.completed = task.count == 0;
    look_->SetTask(line++, task);
  }
  look_->ShowAnim(presence_.BeginShow());
}

void TaskPanel::Hide() {
  if (presence_.wanted()) look_->HideAnim(presence_.BeginHide());
}

void TaskPanel::CompleteTask(const std::string& task_id, const Obj& object, bool no_anim) {
  const int line = LineOf(task_id);
  if (line == 0 || !presence_.wanted()) return;
  object.SetInput(false);
  if (platform().loader().IsLevelLoading()) object.Delete();

  HoTask& task = tasks_[line - 1];
  // Counted before the animation, so that a hint no longer offers a task whose last object is on
  // its way. A find beyond the count adds nothing.
  if (task.collected < task.count) ++task.collected;
  if (auto* header = ui().Find<TaskHeader>()) header->MouseDown(TaskHeaderTab::TaskPanel);

  // Raised on the path without an animation too, since EndCompleteTask lowers it in both cases.
  ++collecting_;
  if (no_anim) return EndCompleteTask(task_id, object);
  look_->CompleteTaskAnim(object, line, [=, this] { EndCompleteTask(task_id, object); });
}

void TaskPanel::EndCompleteTask(const std::string& task_id, const Obj& object) {
  --collecting_;
  object.Delete();
  // Looked up afresh by its id, since another list may have been shown during the animation.
  if (const int line = LineOf(task_id)) {
    HoTask& task = tasks_[line - 1];
    // With a count of 2 and both animations running, the first end already finds 2 collected and
    // completes the line. collecting_ is still 1, so the announcement below waits for the second.
    task.completed = task.collected == task.count;
    if (presence_.wanted()) look_->SetTask(line, task);  // the player may have left the search meanwhile
  }
  if (Location* search = room().shown_location()) search->SetTasks();
  // Of overlapping finds only the last announces the end.
  if (presence_.wanted() && collecting_ == 0 && std::ranges::all_of(tasks_, &HoTask::completed)) {
    platform().bus().Send(Event_DialogHo_Show{});
  }
}

void TaskPanel::SetTaskMark(std::string_view task_id, bool marked) {
  const int line = LineOf(task_id);
  if (line == 0) return;
  tasks_[line - 1].marked = marked;
  look_->MarkTaskAnim(line, marked);
}

void TaskPanel::ShowHoHint() {
  if (!presence_.wanted()) return;
  std::vector<std::vector<HoHintPoint>> candidates;
  bool missed = false;
  for (const HoTask& task : tasks_) {
    if (task.collected >= task.count) continue;
    for (const auto& chain : task.hint) {
      std::vector<HoHintPoint> live;
      for (const std::string& name : chain) {
        // The chain is cut at its first object that is missing or takes no input. Of three with
        // the second missing, only the first is shown; with the first missing, the next chain is
        // tried.
        if (!scene().Exists(name) || !obj(name).input()) break;
        live.push_back(HoHintPoint::At(obj(name)));
      }
      if (!live.empty()) {
        candidates.push_back(std::move(live));
        // One candidate for each task, so that a task with many chains weighs no more in the draw.
        break;
      }
      missed = true;
    }
  }

  if (!candidates.empty()) {
    platform().bus().Send(
        Command_Effect_ShowHoHint{candidates[platform().random().Int(1, std::ssize(candidates)) - 1]});
  } else if (missed) {
    // Some unfinished task has chains, but none of them starts with a live object. The log line
    // below is for when no unfinished task has a chain at all.
    platform().bus().Send(Event_HoHint_NoObjects{});
  } else {
    platform().log().Write("Warning! No available tasks for hinterface.");
  }
}
