#pragma once

#include <string_view>

#include "shared/interface/widget.h"

// Full-screen blockers that swallow the pointer while an animation runs: a plain one, one for each name, and a timed
// one. None of them counts, so a single release frees it.
class InputLock final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Lock;
  using Widget::Widget;

  void Show();
  void Hide();
  void CustomShow(std::string_view name);
  void CustomHide(std::string_view name);
  // Ends at the later of the running count-down's end and `time` from now.
  void StartTimer(double time);
  void StopTimer();

  bool IsLocked() const;

 private:
  void Init() override;
};
