#pragma once

#include "interface/recharge_button_look.h"
#include "shared/interface/show_hide.h"

// The hint button or the skip button. It reports every press, saying whether it was charged.
class RechargeButton : public Widget {
 public:
  // The id is BtnHint or BtnSkip.
  RechargeButton(Level& level, std::string name, InterfaceWidget id);

  void Init() override;
  void Show();
  void Hide();
  void MouseDown();

  // Recharges for that share of the difficulty's full time, cut to whole seconds.
  void Reload(double share);
  // Plays the closing animation, and recharges from the start.
  void Spend();
  // The share still to run; 0 when charged.
  double GetTime() const;
  double GetTimeRemain() const { return charging_ ? timer_.time() : 0; }
  bool charging() const { return charging_; }

 private:
  bool IsAllowed() const;
  double FullTimeOfDifficulty() const;
  void EndRecharge();

  bool is_hint_;
  RechargeButtonLook look_;
  ShowHide presence_;
  Obj timer_;
  double reload_time_full_ = 0;
  bool charging_ = false;
};
