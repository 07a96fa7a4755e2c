#pragma once

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What a hint or skip button asks of its look: its slide, its clock, and the flourish of a finished recharge.
class RechargeButtonLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void SetHardcore(bool disabled) = 0;

  virtual void ChangeToStatic() = 0;
  virtual void ChangeToReload() = 0;
  // Fills the rest of the clock, which has `share` still to go, in that time.
  virtual void RunClock(double share, double seconds) = 0;
  // The flourish at the end of a recharge. It never ends if either of the two changes comes first.
  virtual void ChargedAnim(bool audible, Callback on_end) = 0;
  // Plays over the recharge that follows a use.
  virtual void StartAnimReloadBegin() = 0;
};

// The hint button or the skip button. It reports every press, saying whether it was charged.
class RechargeButton : public Widget {
 public:
  // The id is BtnHint or BtnSkip.
  RechargeButton(Level& level, std::string name, InterfaceWidget id,
                 const MakeLook<RechargeButtonLook, RechargeButton>& make_look);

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
  std::unique_ptr<RechargeButtonLook> look_;
  ShowHide presence_;
  Obj timer_;
  double reload_time_full_ = 0;
  bool charging_ = false;
};
