/*
 * Answers the game's phone requests from local state: consent lives in the settings store, while
 * usage events pile up in memory until DeletePersonalData clears them.
 */
#include "platform/phone_bridge.h"

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/os_services.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace platform {

bool PhoneBridge::consent() const { return platform_.settings().values().privacy_consent; }

void PhoneBridge::SetConsent(bool given) {
  platform_.settings().values().privacy_consent = given;
  platform_.settings().Save();
}

std::string PhoneBridge::PersonalData() const {
  if (usage_.empty()) return "No personal data is held about you.";
  return "Usage events held on this device: " + std::to_string(usage_.size()) + ". None has been sent anywhere.";
}

void PhoneBridge::SendUsageEvent(UsageEvent event, std::string_view name, std::optional<bool> skipped) {
  usage_.push_back({event, std::string(name), skipped});
}

void PhoneBridge::Exit() { platform_.os().Quit(); }

void PhoneBridge::SetExpansionState(ExpansionState state) {
  // Only a change into Ready counts: Download then Ready posts once, a repeated Ready nothing. It
  // is worked out before the state is overwritten, and sent afterwards so that receivers already
  // read Ready.
  const bool completed = state == ExpansionState::Ready && expansion_state_ != state;
  expansion_state_ = state;
  if (completed) platform_.Guarded([this] { platform_.bus().Send(ExpansionCompleted{}); });
}

}  // namespace platform
