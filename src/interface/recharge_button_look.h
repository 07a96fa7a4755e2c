#pragma once

#include "shared/interface/recharge_button.h"

// The round button in the bottom right corner, with a clock face that fills while it recharges.
class RechargeButtonLookImpl final : public RechargeButtonLook {
 public:
  explicit RechargeButtonLookImpl(RechargeButton& base);

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;
  void SetHardcore(bool disabled) override;

  void ChangeToStatic() override;
  void ChangeToReload() override;
  void RunClock(double share, double seconds) override;
  void ChargedAnim(bool audible, Callback on_end) override;
  void StartAnimReloadBegin() override;

 private:
  void Init() override;
  Anchor anchor() const override { return {.direction = 1, .position = 955}; }
  Obj Piece(std::string_view prefix, std::string_view suffix) const;

  RechargeButton& base_;
};
