#pragma once

#include "levels/common/module.h"

namespace common_impl {

// The device's back key: closes what is open, leaves a menu screen, or opens the options. It does nothing while
// input is locked.
class BackKey : public Module {
 public:
  using Module::Module;

  // Listens to the phone's back key, on Android alone.
  void Init();

  void EnableAndroidBackButton(bool enabled) { enabled_ = enabled; }
  void AndroidBackPressed();

 private:
  bool BackOutOfOverlay();
  bool MustWait() const;
  bool HasProfile() const;
  void LeaveLocation();

  bool enabled_ = true;
};

}  // namespace common_impl
