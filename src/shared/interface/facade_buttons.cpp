/*
 * Passes calls for the hint, skip, info and reset buttons on to the widgets found under their ids.
 * If a button is not found, the commands do nothing to it and the time queries answer 0. Hint and
 * skip are RechargeButtons, which can also be reloaded and spent, while info and reset are
 * PushButtons that are just shown and hidden here.
 */
#include "shared/interface/interface.h"
#include "shared/interface/push_button.h"
#include "shared/interface/recharge_button.h"

void Interface::ButtonHintShow() {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnHint)) button->Show();
}

void Interface::ButtonHintHide() {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnHint)) button->Hide();
}

void Interface::ButtonHintReload(double share) {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnHint)) button->Reload(share);
}

void Interface::ButtonHintSpend() {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnHint)) button->Spend();
}

double Interface::ButtonHintGetTime() const {
  const auto* button = Find<RechargeButton>(InterfaceWidget::BtnHint);
  return button ? button->GetTime() : 0;
}

void Interface::ButtonSkipShow() {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnSkip)) button->Show();
}

void Interface::ButtonSkipHide() {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnSkip)) button->Hide();
}

void Interface::ButtonSkipReload(double share, double multiplier) {
  // A share of 0.5 with a multiplier of 0.5 reaches the button as 0.25; the hint button gets its
  // share unscaled.
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnSkip)) button->Reload(share * multiplier);
}

void Interface::ButtonSkipSpend() {
  if (auto* button = Find<RechargeButton>(InterfaceWidget::BtnSkip)) button->Spend();
}

double Interface::ButtonSkipGetTime() const {
  const auto* button = Find<RechargeButton>(InterfaceWidget::BtnSkip);
  return button ? button->GetTime() : 0;
}

void Interface::ButtonInfoShow() {
  if (auto* button = Find<PushButton>(InterfaceWidget::BtnInfo)) button->Show();
}

void Interface::ButtonInfoHide() {
  if (auto* button = Find<PushButton>(InterfaceWidget::BtnInfo)) button->Hide();
  // Stands outside the condition, so the text box closes even if there is no info button.
  DialogHide();
}

void Interface::ButtonResetShow() {
  if (auto* button = Find<PushButton>(InterfaceWidget::BtnReset)) button->Show();
}

void Interface::ButtonResetHide() {
  if (auto* button = Find<PushButton>(InterfaceWidget::BtnReset)) button->Hide();
}
