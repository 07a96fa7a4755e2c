/*
 * Runs callbacks after a delay on timers that are scene objects, found by name or created through
 * NamedTimer.
 */
#include "shared/timers.h"

namespace common_impl {
namespace {

constexpr std::string_view SHARED_TIMER = "tmr_common_anm";

}  // namespace

void Timers::DelayFunc(double seconds, Callback on_end, const Obj& parent, std::string_view name) {
  ++delayed_calls_;
  const Obj timer = NamedTimer(name.empty() ? Join("tmr_delayfunc_timer_", delayed_calls_) : std::string(name));
  // on_end may be empty; the timer then does no more than delete itself.
  timer.AttachTo(parent == Obj() ? obj("cmn_timers") : parent).StartTimer(seconds, [timer, on_end = std::move(on_end)] {
    timer.Delete();
    if (on_end) on_end();
  });
}

void Timers::PlayTimer(Callback on_end, double seconds) {
  NamedTimer(SHARED_TIMER).StartTimer(seconds, std::move(on_end));
}

void Timers::StopTimer() { NamedTimer(SHARED_TIMER).Stop(); }

void Timers::HoldTimer(bool held) {
  // Looks first, so that holding a timer that PlayTimer has not yet made does not create it.
  if (scene().Exists(SHARED_TIMER)) obj(SHARED_TIMER).SetActive(!held);
}

Obj Timers::NamedTimer(std::string_view name) {
  return scene().Exists(name) ? obj(name) : scene().Create(Kind::Timer, name, obj("cmn_timers"));
}

}  // namespace common_impl
