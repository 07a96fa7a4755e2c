#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/widget.h"
#include "shared/interface/window_request.h"

// Shows modal windows one above the other, over a dark backdrop.
class WindowStack : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Window;
  using Widget::Widget;

  // A window that is open stays as it is.
  void Show(WindowRequest request);
  // A window that is not open is left alone.
  void Hide(std::string_view window_name);
  bool IsOpen(std::string_view window_name) const;
  bool IsAnyOpen() const { return !stack_.empty(); }

  // Gives the device's back key to the window on top. False when none is open.
  bool GetIntShown();

 private:
  void Init() override;
  void GiveInputIfOnTop(const std::string& window_name);

  std::vector<WindowRequest> stack_;  // the top window last
};
