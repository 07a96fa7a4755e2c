#pragma once

#include <deque>
#include <string>

#include "levels/common/module.h"
#include "shared/interface/interface.h"
#include "shared/interface/show_hide.h"

struct TaskCardRequest {
  std::string task;  // its description is the text "str_dialog_task_" and this name, of up to three lines
  TaskState state = TaskState::NewTask;
  Callback func_end;  // runs once, when the card has faded out
};

// The card that tells the player of a key task, until a press anywhere closes it. The story goes on from the requests'
// end operations, so none is ever dropped: they queue up.
class DialogTask final : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Dialog_Task;
  using WithLogic::WithLogic;

  // A card that is fully shown makes way; one that is still appearing waits for the player.
  void Show(TaskCardRequest request);
  void Hide();  // only a card that is fully shown

  bool show() const { return presence_.state() == ShowHide::State::Shown; }
  bool busy() const { return presence_.state() != ShowHide::State::Hidden; }

 private:
  void Init() override;
  void ShowNext();
  void EndHide();

  ShowHide presence_{obj("obj_int_dialog_task")};
  std::deque<TaskCardRequest> requests_;  // while the card is busy, the first is the one on it
};
