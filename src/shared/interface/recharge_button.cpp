/*
 * Runs the recharge of a hint or skip button. Spend or Reload starts the timer and the look's
 * clock; when the timer ends, the look plays its flourish, and EndRecharge then makes the button
 * charged. A press only reports whether the button was charged and starts no recharge itself.
 * GetTime gives the share left, which lets the clock be set again after a hide or a change of
 * mode.
 */
#include "shared/interface/recharge_button.h"

#include <cmath>

#include "platform/game_config.h"
#include "platform/messages.h"
#include "platform/phone_bridge.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"
#include "shared/modes.h"
#include "shared/touch.h"

namespace {

constexpr double DEFAULT_RELOAD_TIME = 60;
// Keeps a share that stands for a whole second from being cut to the one below.
constexpr double ROUNDING_SLACK = 1e-6;

}  // namespace

// this->name() is used for the object names because the parameter `name` has been moved from by
// then.
RechargeButton::RechargeButton(Level& level, std::string name, InterfaceWidget id,
                               const MakeLook<RechargeButtonLook, RechargeButton>& make_look)
    : Widget(level, std::move(name)),
      is_hint_(id == InterfaceWidget::BtnHint),
      look_(make_look(*this)),
      presence_(obj(Join("obj_", this->name(), "_impl"))),
      timer_(obj(Join("tmr_", this->name(), "_reload"))) {}

void RechargeButton::Init() {
  look_->Load();
  look_->ChangeToStatic();
  presence_.Set(is_hint_);  // the skip button takes its place in puzzles

  Listen<GameModeChanged>([this](const GameModeChanged& changed) {
    look_->SetHardcore(!IsAllowed());
    // Keeps the share and not the seconds: with 30 of 60 seconds left the share is 0.5, and a new
    // full time of 30 leaves 15. In hardcore mode the timer runs on as it was.
    if (charging_ && changed.mode != GameMode::Hardcore) Reload(GetTime());
  });
  Listen<platform::DeveloperKey>([this](const platform::DeveloperKey& pressed) {
    if (pressed.key == (is_hint_ ? 'H' : 'S')) Reload(0);
  });
}

void RechargeButton::Show() {
  look_->ShowAnim(presence_.BeginShow());
  if (charging_) look_->RunClock(GetTime(), GetTimeRemain());  // it stood still while hidden
}

void RechargeButton::Hide() {
  if (presence_.wanted()) look_->HideAnim(presence_.BeginHide());
}

void RechargeButton::MouseDown() {
  if (is_hint_) {
    platform().bus().Send(platform::ResetLevelZoom{});
    if (port().inDevices()) platform().phone().SendUsageEvent(platform::UsageEvent::HintButton);
    platform().bus().Send(Event_ButtonHint_Click{!charging_});
  } else {
    port().skip_mg = true;
    platform().bus().Send(Event_ButtonSkip_Click{!charging_});
  }
}

void RechargeButton::Reload(double share) {
  const double full = FullTimeOfDifficulty();
  // For example, 0.29 * 100 comes out just below 29 in floating point, and would be cut to 28
  // without the slack.
  const double remain = std::floor(share * full + ROUNDING_SLACK);
  // A share worth less than one second counts as charged, which is also how Reload(0) ends a
  // recharge.
  if (full <= 0 || remain <= 0) return EndRecharge();

  charging_ = true;
  reload_time_full_ = full;
  timer_.StartTimer(remain, [this] {
    // Judged when the timer ends, since the mode, the button or a video may have changed during
    // the recharge.
    const bool audible = IsAllowed() && presence_.wanted() && !ui().IsDialogVideoShown();
    // The button still counts as charging until the flourish has ended.
    look_->ChargedAnim(audible, [this] { EndRecharge(); });
  });
  look_->ChangeToReload();
  look_->RunClock(GetTime(), remain);
}

void RechargeButton::Spend() {
  look_->StartAnimReloadBegin();
  Reload(1);
}

// Divides by the full time that this recharge started with, not by that of the current mode, which
// may have just changed.
double RechargeButton::GetTime() const { return charging_ ? timer_.time() / reload_time_full_ : 0; }

bool RechargeButton::IsAllowed() const {
  return modes().Allows(is_hint_ ? common_impl::Help::Hint : common_impl::Help::Skip);
}

double RechargeButton::FullTimeOfDifficulty() const {
  const GameMode mode = read_state().gamemode;
  const CustomMode& custom = read_state().gamemode_custom;
  // A custom game that does not allow this help falls through to the configured `adv` time.
  if (mode == GameMode::Custom && IsAllowed()) return is_hint_ ? custom.hint_value : custom.skip_value;

  const platform::RechargeSeconds& seconds = is_hint_ ? platform().config().hint : platform().config().skip;
  const bool easy = mode == GameMode::Casual || mode == GameMode::Advanced;
  const double full = (easy ? seconds.casual : seconds.adv).value_or(DEFAULT_RELOAD_TIME);
  // With 60 configured seconds, or none configured, casual mode takes 30 and advanced mode 60.
  return mode == GameMode::Casual ? full / 2 : full;
}

void RechargeButton::EndRecharge() {
  charging_ = false;
  // Reload(0) can come in the middle of a recharge, and the timer would then still play the
  // flourish later.
  timer_.Stop();
  look_->ChangeToStatic();
}
