#include "platform/module_loader.h"
#include "shared/interface/interface.h"
#include "shared/interface/widget_roles.h"

// The blocker covers whatever the tooltip names, and an owner that is covered or used up never says that the pointer
// has left it (an item of the bar shows its name when pressed, and has no leave of its own).
void Interface::LockShow() {
  if (auto* lock = Ask<InputBlocker>(InterfaceWidget::Lock)) lock->Show();
  PopupHide();
}

void Interface::LockHide() {
  if (auto* lock = Ask<InputBlocker>(InterfaceWidget::Lock)) lock->Hide();
}

void Interface::CustomLockShow(std::string_view name) {
  if (auto* lock = Ask<InputBlocker>(InterfaceWidget::Lock)) lock->CustomShow(name);
}

void Interface::CustomLockHide(std::string_view name) {
  if (auto* lock = Ask<InputBlocker>(InterfaceWidget::Lock)) lock->CustomHide(name);
}

void Interface::Lock(bool flag, double time) {
  auto* lock = Ask<InputBlocker>(InterfaceWidget::Lock);
  if (!lock) return;
  if (flag && !platform().loader().IsLevelPaused()) {
    lock->StartTimer(time);
  } else {
    lock->StopTimer();
  }
}

bool Interface::IsInputLocked() const {
  const auto* lock = Ask<InputBlocker>(InterfaceWidget::Lock);
  return lock && lock->IsLocked();
}
