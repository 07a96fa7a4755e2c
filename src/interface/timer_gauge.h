#pragma once

#include <string>

#include "shared/interface/widget.h"

struct ReplayClock;

// The clock of a replay in the mystery room: one gauge empties over the set time, and a second fills over the extra
// period. No chapter adds it so far. The replay has to put a `timer` into its "win_" record; without one nothing shows.
class TimerGauge : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Button_Timer;
  using Widget::Widget;

  void Init() override;
  void Show();  // goes on from the stored clock
  void Hide();

 private:
  // Stores and draws the clock, and does so again each second.
  void GetTime();
  ReplayClock* Record() const;
  void WideScreenUpdate();

  std::string timed_room_;
};
