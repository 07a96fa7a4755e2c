#pragma once

#include "shared/interface/widget.h"

class RechargeButton;

// The round button in the bottom right corner, with a clock face that fills while it recharges.
class RechargeButtonLook : public Look {
 public:
  explicit RechargeButtonLook(RechargeButton& base);

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void SetHardcore(bool disabled);

  void ChangeToStatic();
  void ChangeToReload();
  // Fills the rest of the clock, which has `share` still to go, in that time.
  void RunClock(double share, double seconds);
  // The flourish at the end of a recharge. It never ends if either of the two changes comes first.
  void ChargedAnim(bool audible, Callback on_end);
  // Plays over the recharge that follows a use.
  void StartAnimReloadBegin();

 private:
  void Init() override;
  Anchor anchor() const override { return {.direction = 1, .position = 955}; }
  Obj Piece(std::string_view prefix, std::string_view suffix) const;

  RechargeButton& base_;
};
