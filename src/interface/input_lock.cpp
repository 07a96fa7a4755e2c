#include "interface/input_lock.h"

#include <algorithm>

namespace {

// The cheat panel, when there is one, has a lamp for the plain lock and another for the timed one.
void Switch(const Obj& blocker, const Obj& lamp, bool on) {
  blocker.SetInput(on);
  if (lamp.Exists()) lamp.SetColor(on ? Color{1, 0, 0} : Color{0, 1, 0});
}

}  // namespace

void InputLock::Init() { scene().Create(Kind::Timer, "tmr_interface_lock", obj("cmn_timers")); }

void InputLock::Show() { Switch(obj("obj_int_lock"), obj("spr_cheater_current_lock_1"), true); }

void InputLock::Hide() { Switch(obj("obj_int_lock"), obj("spr_cheater_current_lock_1"), false); }

void InputLock::CustomShow(std::string_view name) {
  const Obj blocker = obj(Join("obj_int_lock_", name));
  if (!blocker.Exists()) obj("obj_int_lock").Clone(Join("_", name), root());
  blocker.SetInput(true);
}

void InputLock::CustomHide(std::string_view name) {
  if (const Obj blocker = obj(Join("obj_int_lock_", name)); blocker.Exists()) blocker.SetInput(false);
}

void InputLock::StartTimer(double time) {
  if (time <= 0) return;  // there might be no count-down to free the input again
  const Obj timer = obj("tmr_interface_lock");
  if (timer.time() < time) timer.StartTimer(time, [this] { StopTimer(); });
  Switch(obj("obj_int_lock_timer"), obj("spr_cheater_current_lock_2"), true);
}

void InputLock::StopTimer() { Switch(obj("obj_int_lock_timer"), obj("spr_cheater_current_lock_2"), false); }

bool InputLock::IsLocked() const { return std::ranges::any_of(root().children(), &Obj::input); }
