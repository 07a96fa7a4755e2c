#pragma once

#include "platform/messages.h"
#include "shared/module.h"

namespace common {

// Passes the widgets' clicks and the platform's notifications on to whoever acts on them.
class CoreMessages : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void SubscribeEvents();

 private:
  void ListenToWidgets();
  void ListenToPlatform();
  void OnGuideButton();
  void OnDeveloperKey(int key);
  void OnScreenModeChanged(const platform::ScreenModeChanged& change);

  template <class Notification>
  void Trace(const char* name);
};

}  // namespace common
