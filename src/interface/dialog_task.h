#pragma once

#include <deque>
#include <string>

#include "levels/common/module.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// The card that tells the player of a key task, until a press anywhere closes it. The story goes on from the requests'
// end operations, so none is ever dropped: they queue up.
class DialogTask final : public WithLogic<Widget>, public TaskCard {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Dialog_Task;
  using WithLogic::WithLogic;

  // A card that is fully shown makes way; one that is still appearing waits for the player.
  void Show(TaskCardRequest request) override;
  void Hide() override;  // only a card that is fully shown

  bool show() const { return presence_.state() == ShowHide::State::Shown; }
  bool busy() const { return presence_.state() != ShowHide::State::Hidden; }

 private:
  void Init() override;
  void ShowNext();
  void EndHide();

  ShowHide presence_{obj("obj_int_dialog_task")};
  std::deque<TaskCardRequest> requests_;  // while the card is busy, the first is the one on it
};
