#pragma once

#include <string_view>

#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// Full-screen blockers that swallow the pointer while an animation runs: a plain one, one for each name, and a timed
// one. None of them counts, so a single release frees it.
class InputLock final : public Widget, public InputBlocker {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Lock;
  using Widget::Widget;

  void Show() override;
  void Hide() override;
  void CustomShow(std::string_view name) override;
  void CustomHide(std::string_view name) override;
  // Ends at the later of the running count-down's end and `time` from now.
  void StartTimer(double time) override;
  void StopTimer() override;

  bool IsLocked() const override;

 private:
  void Init() override;
};
