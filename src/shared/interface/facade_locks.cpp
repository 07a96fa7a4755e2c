#include "interface/input_lock.h"
#include "platform/module_loader.h"
#include "shared/interface/interface.h"

void Interface::LockShow() {
  if (auto* lock = Find<InputLock>()) lock->Show();
}

void Interface::LockHide() {
  if (auto* lock = Find<InputLock>()) lock->Hide();
}

void Interface::CustomLockShow(std::string_view name) {
  if (auto* lock = Find<InputLock>()) lock->CustomShow(name);
}

void Interface::CustomLockHide(std::string_view name) {
  if (auto* lock = Find<InputLock>()) lock->CustomHide(name);
}

void Interface::Lock(bool flag, double time) {
  auto* lock = Find<InputLock>();
  if (!lock) return;
  if (flag && !platform().loader().IsLevelPaused()) {
    lock->StartTimer(time);
  } else {
    lock->StopTimer();
  }
}

bool Interface::IsInputLocked() const {
  const auto* lock = Find<InputLock>();
  return lock && lock->IsLocked();
}
