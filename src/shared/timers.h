#pragma once

#include <string_view>

#include "shared/module.h"

namespace common_impl {

// Delayed calls.
class Timers : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // A call on a timer of its own, which dies with its parent. Using a name again re-arms that timer.
  void DelayFunc(double seconds, Callback on_end, const Obj& parent = {}, std::string_view name = {});

  // The one shared timer: a second call replaces the first. It is held while the guide, the map or a bonus page is
  // open.
  void PlayTimer(Callback on_end, double seconds = 0.3);
  void StopTimer();
  void HoldTimer(bool held);

  // The timer of that name in the level's timer container, made on first use.
  Obj NamedTimer(std::string_view name);

 private:
  int delayed_calls_ = 0;
};

}  // namespace common_impl
