/*
 * Draws a running clock as two cropped gauges and three numbers, and keeps it in the progress
 * record of the shown room. `Show` starts two stopwatches from the stored values, and `GetTime`
 * then reads them, stores them, draws them and arms itself again for one second later. Both look
 * the record up afresh through `Record`, so a room without a usable one gets no clock.
 */
#include "interface/timer_gauge.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/messages.h"
#include "shared/profile_state.h"
#include "shared/room_switcher.h"

namespace {

constexpr double LEN_RANGE = 138;  // the heights of the two gauges
constexpr double LEN_RANGE_EX = 64;
constexpr double TIME_DIFF = 0.3;  // the extra period, as a share of the set time
constexpr double FADE_TIME = 0.5;
constexpr const char* TIMERS[] = {"tmr_int_button_timer", "tmr_int_button_timer_extra"};

}  // namespace

void TimerGauge::Init() {
  for (const char* timer : TIMERS) obj(timer).AttachTo(obj("cmn_timers"));
  WideScreenUpdate();
  Listen<platform::Relayout>([this](const auto&) { WideScreenUpdate(); });
}

void TimerGauge::WideScreenUpdate() { root().SetPosX(-platform().display().wide_offset()); }

void TimerGauge::Show() {
  const ReplayClock* clock = Record();
  if (!clock) return;
  // Remembered so that `GetTime` stops once another room is shown, instead of writing this clock
  // into that room's record.
  timed_room_ = room().shown();
  obj("tmr_int_button_timer").StartStopwatch(clock->time).SetActive(false);
  obj("tmr_int_button_timer_extra").StartStopwatch(clock->extra).SetActive(false);
  obj("spr_int_button_timer_time_2").Set(Prop::CropY, LEN_RANGE_EX / 2);
  obj("obj_int_button_timer").SetLive(true).Animate(Prop::Alp, {{0, 0}, {FADE_TIME, 1}}, [this] {
    for (const char* timer : TIMERS) obj(timer).SetActive(true);
  });
  GetTime();
}

void TimerGauge::Hide() {
  for (const char* timer : TIMERS) obj(timer).Stop();
  const Obj body = obj("obj_int_button_timer").SetInput(false);
  body.Animate(Prop::Alp, {{0, 1}, {FADE_TIME, 0}}, [body] { body.SetVisible(false); });
}

void TimerGauge::GetTime() {
  ReplayClock* clock = Record();
  if (!clock || room().shown() != timed_room_) return;
  clock->time = std::floor(obj("tmr_int_button_timer").time());
  clock->extra = std::ceil(obj("tmr_int_button_timer_extra").time());

  // 3725 seconds are drawn as 1, 2 and 5.
  const int seconds = static_cast<int>(clock->time);
  obj("txt_int_button_timer_hours").SetRawText(Join(seconds / 3600));
  obj("txt_int_button_timer_minuts").SetRawText(Join(seconds / 60 % 60));
  obj("txt_int_button_timer_seconds").SetRawText(Join(seconds % 60));
  // Runs from -69 at zero to 69 at the set time.
  obj("spr_int_button_timer_time").Set(Prop::CropY, LEN_RANGE * (clock->time / clock->set_time - 0.5));

  // With a set time of 100 the extra period is 30: at 115 the share is 0.5, and from 130 on it is
  // 1, which ends the refresh.
  const double extra_used = std::clamp((clock->extra - clock->set_time) / (clock->set_time * TIME_DIFF), 0.0, 1.0);
  obj("spr_int_button_timer_time_2").Set(Prop::CropY, LEN_RANGE_EX * (0.5 - extra_used));
  if (extra_used == 1) {
    obj("tmr_int_button_timer_extra").Stop();
  } else {
    obj("tmr_int_button_timer_refresh").StartTimer(1, [this] { GetTime(); });
  }
}

ReplayClock* TimerGauge::Record() const {
  auto& flags = state().progress[ProgressType::Scr].flags;
  const auto entry = flags.find("win_" + GetObjectName(room().shown()));
  // A set time of zero or less is refused here, for `GetTime` divides by it.
  if (entry == flags.end() || !entry->second.timer || entry->second.timer->set_time <= 0) return nullptr;
  return &*entry->second.timer;
}
