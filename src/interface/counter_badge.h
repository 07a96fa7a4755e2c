#pragma once

#include "shared/interface/widget.h"

// A badge with a number, for a puzzle in a zoom zone that counts something down. It is part of the zone's frame and
// goes with it; the zone supplies nothing, and calls Show each time that it has opened.
class CounterBadge : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Counter;
  using Widget::Widget;

  void Init() override;
  // In the top zone, that far below its centre. Input is locked during each fade.
  void Show(double position_y, int count, double position_x = 0);
  void Hide();
  void SetValue(int count);
  // Counts one down.
  void CountValue();

 private:
  Obj InZone(std::string_view prefix) const;

  std::string zone_;
  int count_ = 0;
};
